#include "widgets/application.h"

#include "widgets/edtshort.h"
#include "widgets/screen.h"
#include "widgets/theme.h"

#include <QScreen>
#include <QStyle>

namespace korvane {

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName("Korvane");
    apply_theme(*this);
    install_edtshort(*this);
}

int Application::run(const std::function<int()>& body)
{
    try {
        return body();
    } catch (const std::exception& failure) {
        qWarning("%s", failure.what());
        prompts_.message(QString::fromUtf8(failure.what()), applicationName(), Severity::critical);
        return EXIT_FAILURE;
    }
}

int Application::exec_screen(Screen& screen)
{
    connect(
        &screen, &Screen::finished, this, [] { exit(EXIT_SUCCESS); }, Qt::QueuedConnection);
    show_centred(screen);
    return exec();
}

// Actions report their own failures through Acting::attempt(). This is the net below them, so that a slot which
// forgot to does not take an unsaved report down with the program.
bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        const QString text = QString::fromUtf8(failure.what());
        const auto report = [this, text] { prompts_.message(text, applicationName(), Severity::critical); };
        QMetaObject::invokeMethod(this, report, Qt::QueuedConnection);
        return true;
    }
}

void show_centred(QWidget& window)
{
    if (!window.testAttribute(Qt::WA_Resized))
        window.adjustSize();
    window.setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), window.screen()->availableGeometry()));
    window.show();
}

} // namespace korvane
