#pragma once

#include "estab_directory/envelopes/core/dir_print.h"
#include "widgets/screen.h"

namespace korvane {

/// The choice between the physical and the mailing address, and the buttons that print it. The page has no margins.
class AddressPanel : public Page {
public:
    /// The mailing address is that of the establishment `print_estab`.
    AddressPanel(Installation& site, std::vector<DirPrint> physical, const QString& print_estab);
};

/// Prints an address of an establishment of the directory on an envelope or a label.
class EnvelopePrint : public Dialog {
public:
    EnvelopePrint(Installation& site, QWidget* parent, Directory directory, const QString& print_estab);
};

} // namespace korvane
