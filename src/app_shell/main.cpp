/*
 * Runs the program from process name to event loop. The viewer check and the hand-over to a
 * running instance come before the Installation is made, so a start that ends there does none of
 * the start-up work.
 */
#include "app_shell/core/start_up.h"
#include "app_shell/ui/main_window.h"
#include "platform/single_instance.h"
#include "widgets/application.h"

#include <QDir>

int main(int argc, char** argv)
{
    using namespace korvane;
    set_process_name(main_program_process);
    Application application(argc, argv);
    return application.run([&] {
        if (refuse_beside_viewer(application.surroundings()))
            return EXIT_FAILURE;
        SingleInstance instance("Korvane 2019");
        if (instance.handed_over())
            return EXIT_SUCCESS;

        Installation site(QDir::currentPath(), application.surroundings());
        start_up(site);

        MainWindow window(site, destinations());
        // Queued, so the exit waits until control is back in the event loop.
        QObject::connect(
            &window, &MainWindow::ended, &application, [] { Application::exit(); }, Qt::QueuedConnection);
        window.zoom();
        instance.on_second_start([&] { window.zoom(); });
        return Application::exec();
    });
}
