#pragma once
// The About box: name, description, version and build, the maker's notice, web page and e-mail.

#include <QDialog>

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* owner);

private:
    void OpenWebsite();
};

// Runs the box modally, centred over `owner`.
void ShowAboutBox(QWidget* owner);
