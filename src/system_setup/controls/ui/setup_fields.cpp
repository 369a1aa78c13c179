/*
 * Builds the parts of setup forms: captioned boxes of lines, folder rows and logo slots. Each part
 * is tied to a setup field by its name through the BoundForm, and the buttons hand what the user
 * chose to fields.set(). Their handlers keep references to the form and, where they ask something,
 * to the prompts, so both must outlive the clicks.
 */
#include "system_setup/controls/ui/setup_fields.h"

#include "platform/paths.h"
#include "widgets/attempt.h"
#include "widgets/layouts.h"

namespace korvane {
namespace {

QString folder_prompt(const QString& field)
{
    // For "home_dir" this becomes: Select the "Home" directory. This feature is for state use
    // only.
    const QString for_state = "Select the \"%1\" directory. This feature is for state use only.";
    const QHash<QString, QString> prompts = {
        {"home_dir", for_state.arg("Home")},           {"upload", for_state.arg("Upload")},
        {"download", for_state.arg("Download")},       {"backup_dir", "Select the default backup destination folder."},
        {"pdf_dir", "Select the PDF storage folder."}, {"pdf_updir", "Select the PDF upload folder."},
    };
    // The hash is const, so a field that is not listed gives an empty text and adds no entry.
    return prompts[field];
}

/// The two info boxes stand one above the other, so their captions are equally wide.
QGroupBox* info_box(const QString& title, QFormLayout* rows)
{
    // The cast is unchecked: the form needs a first row, and its caption must be a QLabel.
    auto* first = static_cast<QLabel*>(rows->itemAt(0, QFormLayout::LabelRole)->widget());
    // One wide caption widens the whole caption column. "Inspector ID" is measured in both boxes,
    // even where that row is left out, so their lines start at the same distance.
    first->setMinimumWidth(first->fontMetrics().horizontalAdvance("Inspector ID") + spacing);
    // Now wider than its text, the label has to be given the alignment of the form's other
    // captions.
    first->setAlignment(rows->labelAlignment());
    return group(title, rows);
}

} // namespace

QGroupBox* agency_info(BoundForm& fields)
{
    return info_box("Agency Info", form({{"Name", fields.line("name")},
                                         {"Name2", fields.line("name2")},
                                         {"Address", fields.line("address")},
                                         {"City", fields.line("city")},
                                         {"Phone", fields.line("fone")}}));
}

QGroupBox* inspector_info(BoundForm& fields, bool with_inspector_id)
{
    QFormLayout* rows = form({{"Inspector", fields.line("insp")},
                              {"Title", fields.line("title")},
                              {"Area Office", fields.line("area_off")},
                              {"Phone", fields.line("inspfone")},
                              {"Email", fields.line("insp_email")}});
    if (with_inspector_id)
        add_row(rows, "Inspector ID", fields.line("insp_id"));
    return info_box("Inspector Info", rows);
}

QHBoxLayout* folder_field(Prompts& prompts, BoundForm& fields, const QString& field, const QString& title)
{
    QLineEdit* box = fields.line(field);
    QToolButton* browse = browse_button();
    browse->setObjectName("find_" + field);
    browse->setAccessibleDescription(folder_prompt(field));
    // With the field "backup_dir" and the title "Backup", the dialog is headed "Backup - Select
    // the default backup destination folder." A cancelled dialog leaves the field unchanged. The
    // box is the context object, so the connection ends with it.
    QObject::connect(browse, &QToolButton::clicked, box, [=, &prompts, &fields] {
        if (const auto folder = prompts.folder(title + " - " + folder_prompt(field), box->text().trimmed()))
            fields.set(field, with_separator(*folder));
    });
    return row({box, browse});
}

QToolButton* browse_button(const QString& tooltip)
{
    QToolButton* browse = tool_button({}, tooltip);
    browse->setText("...");
    browse->setToolButtonStyle(Qt::ToolButtonTextOnly);
    browse->setProperty("beside_box", true);
    return browse;
}

Picture* picture_field(BoundForm& fields, const QString& field)
{
    auto* picture = new Picture;
    picture->set_enlarging(false);
    // This function carries the field's value to the picture only; a new picture enters through
    // fields.set().
    fields.bind(picture, field, [picture](const QVariant& value) { picture->set_bytes(value.toByteArray()); });
    return picture;
}

void choose_picture(Prompts& prompts, BoundForm& fields, const QString& field)
{
    attempt(prompts, [&] {
        // No bytes means that nothing was picked, and the present picture stays.
        if (const auto bytes = pick_picture(prompts))
            fields.set(field, *bytes);
    });
}

QGroupBox* logo_slot(Prompts& prompts, BoundForm& fields, const QString& field, const QString& title)
{
    QToolButton* get = tool_button("folder", "Get logo image");
    QToolButton* remove = tool_button("delete", "Delete existing image");
    // The form as context ends the connection when it is destroyed; the prompts have no such cover
    // and must live as long.
    QObject::connect(get, &QToolButton::clicked, &fields,
                     [&prompts, &fields, field] { choose_picture(prompts, fields, field); });
    // Removing stores an empty byte array in the field, without asking first.
    QObject::connect(remove, &QToolButton::clicked, &fields, [&fields, field] { fields.set(field, QByteArray()); });

    QGroupBox* slot = group(title, column({{picture_field(fields, field), 1}, row({get, remove, stretch})}));
    slot->setAccessibleName(title);
    return slot;
}

} // namespace korvane
