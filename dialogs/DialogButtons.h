#pragma once
// The OK and Cancel buttons every dialog of the program ends with, wired to accept and reject.

#include <QString>

class QBoxLayout;
class QDialog;

// Ends `layout` with a little room and a centred row holding `okText` (the default button) and,
// when `cancelText` is not empty, the Cancel button. The buttons are named "okButton" and
// "cancelButton".
void AddOkCancelRow(QBoxLayout* layout, QDialog* dialog, const QString& okText, const QString& cancelText);
