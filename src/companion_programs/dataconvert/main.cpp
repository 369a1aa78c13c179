/*
 * Runs the conversion screen as a program of its own on the installation in the current directory,
 * with a File menu whose exit entry closes the screen.
 */
#include "companion_programs/conversion/ui/conversion_screen.h"
#include "widgets/application.h"

#include <QDir>
#include <QMenuBar>

int main(int argc, char** argv)
{
    using namespace korvane;
    Application application(argc, argv);
    return application.run([&] {
        Installation site(QDir::currentPath(), application.surroundings());
        ConversionScreen screen(site, "conversion");

        auto* menu_bar = new QMenuBar;
        menu_bar->addMenu("&File")->addAction("exit", &screen, &QWidget::close);
        screen.layout()->setMenuBar(menu_bar);
        return application.exec_screen(screen);
    });
}
