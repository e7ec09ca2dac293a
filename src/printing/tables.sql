-- Bill notes, prepared in the database (no window writes them). NoteType picks the bills
-- that print a note (1: the receipt-printer text bills and the sale bill layout with
-- discount; 2: the single-copy sale bill with GST summary); SlNo orders the notes.

CREATE TABLE MNote (
    NoteType INTEGER,
    SlNo INTEGER,
    Name TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS ix_MNote_Type ON MNote(NoteType, SlNo);
