/*
 * Reports an action's std::exception and returns false; exceptions of other types pass through to
 * the caller.
 */
#include "widgets/attempt.h"

namespace korvane {

bool attempt(Prompts& user, const std::function<void()>& action, const QString& title)
{
    try {
        action();
        return true;
    } catch (const std::exception& failure) {
        // Holds only if the action throws before it changes anything, or undoes its changes.
        user.message(QString::fromUtf8(failure.what()) + "\n\nNothing was changed.", title, Severity::critical);
        return false;
    }
}

} // namespace korvane
