#pragma once

#include "records/installation.h"

// The PDF upload folder is often a network folder, or a medium that is not always there. A copy in it that a committed
// save or deletion left outdated must not stay for the central office to take, so a removal that cannot be made when
// it is due waits on a list in the installation's folder, `outdated_copies.json`, until the folder can be reached. The
// start, every later save or deletion, and every export before it copies anything make what waits.

namespace korvane {

/// Removes `copy`, the upload folder's copy of a PDF that a committed save or deletion left outdated. If the upload
/// folder cannot be reached, or refuses, the removal waits on the list and the user is told. Throws nothing.
void remove_outdated_copy(Installation& site, const QString& copy);

struct WaitingCopies {
    int removed = 0;
    /// Of the copies that the current upload folder still holds: each with the reason why it could not be removed.
    QStringList staying;
};

/// Removes the waiting copies of every upload folder that can be reached, and says what became of those of the
/// current one. A folder that holds nothing at all, as a mount point left empty does, counts as not reached: the copy
/// cannot be there now, but may be once the folder is back. Throws nothing.
WaitingCopies remove_waiting_copies(Installation& site);

/// The export has just made `copies` from the archive, so that they are no longer outdated, whatever waits.
void forget_outdated_copies(Installation& site, const QStringList& copies);

} // namespace korvane
