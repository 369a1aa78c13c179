/*
 * Runs the index repair window on the database in the working directory until the event loop ends.
 */
#include "companion_programs/reindexer/reindex_window.h"
#include "widgets/application.h"

#include <QDir>

int main(int argc, char** argv)
{
    using namespace korvane;
    Application application(argc, argv);
    ReindexWindow window(QDir::currentPath(), application.surroundings().prompts);
    window.show();
    return Application::exec();
}
