/*
 * Edits the additional information of one establishment, with the GPS values and comments on one
 * page and the photos on another, both over the same RowForm. The row need not exist: "Add New"
 * creates it, and refresh brings the controls into line with whether there is one. Code that adds
 * or deletes the row therefore has to call refresh afterwards.
 */
#include "estab_directory/establishments/ui/estab_info_dialog.h"

#include "widgets/layouts.h"
#include "widgets/photo_resize.h"

#include <QTabWidget>
#include <QTimer>

namespace korvane {
namespace {

// Each edit starts this wait afresh: with keys 200 ms apart, the timer does not fire until 400 ms
// after the last one.
constexpr std::chrono::milliseconds typing_pause{400};

} // namespace

// comments_ is created by info_, whose loader reads subject_, so the three have to be initialised
// in that order. An empty establishment number counts as having no row, and the database is not
// asked.
EstabInfoDialog::EstabInfoDialog(Installation& site, QWidget* parent, Over over, const InfoSubject& subject)
    : Dialog(site, parent, over == Over::directory ? "estab_info2" : "estab_info",
             "Establishment Info: " + subject.name.trimmed()),
      subject_(subject),
      info_(new RowForm<EstabInfo>(
          this, "estab_info",
          [this] { return subject_.estab.isEmpty() ? std::nullopt : find_estab_info(db(), subject_.estab); })),
      comments_(info_->memo("info"))
{
    auto* pages = new QTabWidget;
    pages->addTab(information_page(over), "Establishment Information");
    pages->addTab(padded(column({label("Store up to 3 photos for this establishment file.", Role::muted),
                                 {new PhotoSlots(site, *info_), 1}})),
                  "Photos");
    body()->addWidget(pages);
    body()->addLayout(row({stretch, close_button()}));
    // findChildren reaches only controls that already belong to the dialog, so this has to follow
    // the building of the pages and the Close button.
    if (over == Over::inspection) {
        for (QWidget* control : findChildren<QWidget*>())
            control->setToolTip({});
    }

    // Each write copies the row's photos too, so long comments are stored at every pause rather than every key.
    auto* pause = new QTimer(this);
    pause->setSingleShot(true);
    pause->callOnTimeout(info_, &BoundForm::commit);
    connect(info_, &BoundForm::edited, pause, [pause] { pause->start(typing_pause); });

    refresh();
    resize(820, 540);
}

QWidget* EstabInfoDialog::information_page(Over over)
{
    QLineEdit* gps_x = info_->line("gps_x");
    QLineEdit* gps_y = info_->line("gps_y");
    QGroupBox* gps = group(
        "GPS Information",
        column({paragraph("Enter the respective X and Y coordinates below.  The values can be profiled with ArcServe "
                          "or other GPS maping software.",
                          Role::muted),
                row({caption("X Coordinate:", gps_x), gps_x, caption("Y Coordinate:", gps_y), gps_y})}));

    QCheckBox* print = info_->check("print", "Print on Report");
    // This works from the dialog's subject, so the form needs no row yet. The refresh then picks
    // up the new row, enables the directory's buttons and clears the hint in the comments box.
    QPushButton* add_new = button("Add &New", "add", [this] {
        add_estab_info(site(), subject_);
        refresh();
        comments_->setFocus();
    });
    print->setToolTip("Check this box to print the above information on each report for this establishment");
    add_new->setToolTip("Click to add new info");
    QHBoxLayout* buttons = row({print, stretch, add_new});
    if (over == Over::directory)
        buttons->addLayout(directory_buttons());
    return padded(column({form({{"Establishment #:", info_->display("estab")}}),
                          gps,
                          caption("Information/Comments: ", comments_),
                          {comments_, 1},
                          buttons}));
}

QLayout* EstabInfoDialog::directory_buttons()
{
    QPushButton* remove = button("Delete", "delete", [this] {
        delete_estab_info(site(), subject_.estab);
        refresh();
    });
    QPushButton* upper = button("&UPPERCASE", [this] { change_case([](const QString& s) { return s.toUpper(); }); });
    QPushButton* lower = button("&lowercase", [this] { change_case([](const QString& s) { return s.toLower(); }); });
    upper->setToolTip("Convert all text to upper case type (all caps)");
    lower->setToolTip("Convert all text to lower case type");
    // These are set only for the directory. Over an inspection the list stays empty and the loop
    // in refresh does nothing.
    needing_a_row_ = {remove, upper, lower};
    return row({remove, upper, lower});
}

// Replaces the selected text and selects the result again, so that the other case can be tried at
// once. With nothing selected, the text stays as it is.
void EstabInfoDialog::change_case(QString (*changed)(const QString&))
{
    QTextCursor selection = comments_->textCursor();
    const int start = selection.selectionStart();
    selection.insertText(changed(selection.selectedText()));
    // The end is taken from the cursor after the insertion, because a change of case can change
    // the length: "straße" has 6 characters and becomes "STRASSE" with 7.
    const int end = selection.position();
    selection.setPosition(start);
    selection.setPosition(end, QTextCursor::KeepAnchor);
    comments_->setTextCursor(selection);
    comments_->setFocus();
    info_->commit();
}

void EstabInfoDialog::refresh()
{
    // The form is read first, since has_row has to answer for the row as it is now.
    info_->refresh();
    for (QWidget* control : needing_a_row_)
        control->setEnabled(info_->has_row());
    comments_->setPlaceholderText(info_->has_row() ? "" : "Press \"Add New\" to enter information and photos.");
}

} // namespace korvane
