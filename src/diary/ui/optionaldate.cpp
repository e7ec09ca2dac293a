/*
 * Pairs a tick box with a date box so that a date can be absent. The tick alone decides whether
 * date() gives the box's date or an invalid one.
 */
#include "diary/ui/optionaldate.h"

#include "core/ui/boxbehaviour.h"
#include "core/ui/datebox.h"

#include <QCheckBox>
#include <QHBoxLayout>

using boxes::named;

OptionalDateBox::OptionalDateBox(QWidget* parent) : QWidget(parent)
{
    chkSet = named(new QCheckBox(this), "chkSet");
    txtDate = named(new DateBox(this), "txtDate");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(chkSet);
    row->addWidget(txtDate, 1);
    setFocusProxy(chkSet);
    txtDate->setEnabled(false);
    connect(chkSet, &QCheckBox::toggled, this, [this](bool on) {
        txtDate->setEnabled(on);
        emit changed();
    });
    connect(txtDate, &DateBox::dateChanged, this, &OptionalDateBox::changed);
}

QDate OptionalDateBox::date() const { return chkSet->isChecked() ? txtDate->date() : QDate(); }

void OptionalDateBox::setDate(const QDate& date)
{
    // The date goes in before the tick, so a listener called by the tick already reads the new
    // date.
    if (date.isValid()) txtDate->setDate(date);
    chkSet->setChecked(date.isValid());
    txtDate->setEnabled(date.isValid());
}
