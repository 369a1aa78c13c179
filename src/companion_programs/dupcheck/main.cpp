/*
 * Runs the duplicate check window on the database in the working directory until the event loop
 * ends.
 */
#include "companion_programs/dupcheck/duplicate_fix_form.h"
#include "widgets/application.h"

#include <QDir>

int main(int argc, char** argv)
{
    using namespace korvane;
    Application application(argc, argv);
    DuplicateFixForm window(QDir::currentPath(), application.surroundings().prompts);
    window.show();
    return Application::exec();
}
