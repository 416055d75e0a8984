#pragma once
// The About box: name, description, version and build, the maker's notice, web page and e-mail.

#include <QDialog>

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* owner);

protected:
    // Without a caption bar the window manager may draw no border either; the box draws its own
    // raised frame so that it stands out from what lies behind it.
    void paintEvent(QPaintEvent* event) override;

private:
    void OpenWebsite();
};

// Runs the box modally, centred over `owner`.
void ShowAboutBox(QWidget* owner);
