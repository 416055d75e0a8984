#pragma once
// "Zonewright Properties": the user's preferences. Only the record changes; the store is written
// when the program ends, and every consumer reads the record when it next needs a value.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
struct AppSettings;

class ProgramPropertiesDialog : public QDialog {
    Q_OBJECT
public:
    ProgramPropertiesDialog(AppSettings& settings, QWidget* owner);

    void accept() override;

private:
    AppSettings& settings_;
    QLineEdit* htmlSuffix_;
    QCheckBox* invertAreas_;
    QCheckBox* autoSaveHtml_;
    QCheckBox* minimizeEditWindows_;
    QSpinBox* borderSize_;
    QSpinBox* minAreaSize_;
    QComboBox* htmlStyle_;
    QCheckBox* reduceJpegColours_;  // a picture loaded from now on follows it
};

// Runs the dialog modally on the program's settings record, centred over `owner`, and answers
// the dialog's result.
int ShowProgramProperties(QWidget* owner);
