/* Writes the .xlsx fixtures of the reader and import tests with libxlsxwriter.
 * Run once by hand; the files it writes are checked in, the tests never run it:
 *
 *   cc makefixtures.c -o /tmp/makefixtures -lxlsxwriter
 *   /tmp/makefixtures tests/core/data tests/masters/data
 *
 * The .xls fixtures are then made from these by LibreOffice (see README.md). */
#include <stdio.h>
#include <string.h>
#include <xlsxwriter.h>

static char path[4096];

static const char* in(const char* folder, const char* name)
{
    snprintf(path, sizeof path, "%s/%s", folder, name);
    return path;
}

/* Two sheets: text, numbers, truth values, a rich-text cell, an empty row, an empty
 * cell inside a row and a row that starts in column C. */
static void sheets(const char* folder)
{
    lxw_workbook* wb = workbook_new(in(folder, "sheets.xlsx"));
    lxw_worksheet* a = workbook_add_worksheet(wb, "Stock");
    lxw_worksheet* b = workbook_add_worksheet(wb, "Second sheet");
    lxw_format* bold = workbook_add_format(wb);
    format_set_bold(bold);

    worksheet_write_string(a, 0, 0, "Name", NULL);
    worksheet_write_string(a, 0, 1, "Qty", NULL);
    worksheet_write_string(a, 0, 2, "Price", NULL);
    worksheet_write_string(a, 0, 4, "Note", NULL);
    worksheet_write_string(a, 1, 0, "Tap", NULL);
    worksheet_write_number(a, 1, 1, 5, NULL);
    worksheet_write_number(a, 1, 2, 12.5, NULL);
    lxw_rich_string_tuple red = {.format = bold, .string = "Red "};
    lxw_rich_string_tuple blue = {.format = NULL, .string = "and blue"};
    lxw_rich_string_tuple* runs[] = {&red, &blue, NULL};
    worksheet_write_rich_string(a, 1, 4, runs, NULL);
    worksheet_write_string(a, 3, 0, "Valve", NULL);
    worksheet_write_number(a, 3, 2, 100, NULL);
    worksheet_write_boolean(a, 3, 4, 1, NULL);
    worksheet_write_number(a, 4, 2, 8901234567890.0, NULL);

    worksheet_write_string(b, 0, 0, "Code", NULL);
    worksheet_write_string(b, 0, 1, "Name", NULL);
    worksheet_write_number(b, 1, 0, 1, NULL);
    worksheet_write_string(b, 1, 1, "Caf\xC3\xA9 \xE2\x82\xB9 10", NULL);
    worksheet_write_number(b, 2, 0, 2, NULL);
    worksheet_write_string(b, 2, 1, "  padded  ", NULL);
    workbook_close(wb);
}

/* Written row by row, so the strings stand inline in the sheet, not in a shared table. */
static void inlineStrings(const char* folder)
{
    lxw_workbook_options options = {.constant_memory = LXW_TRUE};
    lxw_workbook* wb = workbook_new_opt(in(folder, "inline.xlsx"), &options);
    lxw_worksheet* s = workbook_add_worksheet(wb, "Only");
    worksheet_write_string(s, 0, 0, "Name", NULL);
    worksheet_write_string(s, 0, 1, "Qty", NULL);
    worksheet_write_string(s, 1, 0, "Tap", NULL);
    worksheet_write_number(s, 1, 1, 3, NULL);
    workbook_close(wb);
}

static void header(lxw_worksheet* s, const char* const* names)
{
    for (int c = 0; names[c]; ++c) worksheet_write_string(s, 0, (lxw_col_t)c, names[c], NULL);
}

/* The items of the import tests: three items on two sheets whose columns stand in
 * different orders; only the tap has a model number. */
static void items(const char* folder)
{
    lxw_workbook* wb = workbook_new(in(folder, "items.xlsx"));
    lxw_worksheet* taps = workbook_add_worksheet(wb, "Taps");
    lxw_worksheet* valves = workbook_add_worksheet(wb, "Valves");
    static const char* const tapHeads[] = {"Name", "ModelNo", "ItemCode", "MRP", "NLC", "Specification",
                                           "Notes", "IsService", NULL};
    header(taps, tapHeads);
    worksheet_write_string(taps, 1, 0, "Tap", NULL);
    worksheet_write_string(taps, 1, 1, "T-100", NULL);
    worksheet_write_string(taps, 1, 2, "TP100", NULL);
    worksheet_write_number(taps, 1, 3, 250, NULL);
    worksheet_write_number(taps, 1, 4, 180.5, NULL);
    worksheet_write_string(taps, 1, 5, "Brass, chrome plated", NULL);
    worksheet_write_string(taps, 1, 6, "not imported", NULL);
    worksheet_write_boolean(taps, 1, 7, 0, NULL);
    worksheet_write_string(taps, 2, 0, "Mixer", NULL);
    worksheet_write_number(taps, 2, 2, 4402, NULL);
    worksheet_write_number(taps, 2, 3, 1200, NULL);

    static const char* const valveHeads[] = {"mrp", "ItemCode", "Name", "CategoryCode", NULL};
    header(valves, valveHeads);
    worksheet_write_number(valves, 1, 0, 99.75, NULL);
    worksheet_write_string(valves, 1, 1, "VL-9", NULL);
    worksheet_write_string(valves, 1, 2, "Ball valve", NULL);
    worksheet_write_number(valves, 1, 3, 4, NULL);
    workbook_close(wb);
}

int main(int argc, char** argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: %s <tests/core/data> <tests/masters/data>\n", argv[0]);
        return 2;
    }
    sheets(argv[1]);
    inlineStrings(argv[1]);
    items(argv[2]);
    return 0;
}
