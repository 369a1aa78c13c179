/*
 * Finds the version resource in a Windows program and reads its texts in two stages. ProgramFile
 * first walks headers, section table and resource directories by file offset, then parses the
 * bytes they lead to as a tree of nested Blocks. find_resources() has to run first: it fills the
 * section table that offset_of() searches, and its result becomes resources_, the base of the
 * offsets in follow(). A file without the expected signatures or without the resource gives
 * nullopt, while one that contradicts itself ends in file_.fail().
 */
#include "formats/version_resource.h"

#include "formats/input_file.h"

#include <QtEndian>
#include <algorithm>
#include <vector>

namespace korvane {
namespace {

// Each name serves twice: as it stands in the result, and without its spaces as the key to look
// up, so "Company Name" is found under "CompanyName".
constexpr const char* standard_items[] = {"Comments",      "Company Name",    "File Description", "File Version",
                                          "Internal Name", "Legal Copyright", "Legal Trademarks", "Original Filename",
                                          "Private Build", "Product Name",    "Product Version",  "Special Build"};

QString language_name(quint16 id)
{
    static constexpr std::pair<quint16, const char*> names[] = {
        {0x0000, "Language Neutral"},        {0x0400, "Process Default Language"}, {0x0407, "German (Germany)"},
        {0x0409, "English (United States)"}, {0x040C, "French (France)"},          {0x0410, "Italian (Italy)"},
        {0x0411, "Japanese (Japan)"},        {0x0804, "Chinese (China)"},          {0x0809, "English (United Kingdom)"},
        {0x080A, "Spanish (Mexico)"},        {0x0C0A, "Spanish (Spain)"},          {0x0C0C, "French (Canada)"},
        {0x1009, "English (Canada)"},
    };
    for (const auto& [known, name] : names) {
        if (known == id)
            return name;
    }
    // The prefix is added after toUpper(), so its x stays small: 0x413 becomes "413", then "0413",
    // then "0x0413".
    return "0x" + QString::number(id, 16).toUpper().rightJustified(4, '0');
}

/// A node of the tree that a version resource is.
struct Block {
    QString key;
    // Both views point into the bytes that version_resource() read, so a Block must not outlive
    // them.
    QByteArrayView value_and_rest; ///< All that follows the key.
    QByteArrayView children;
};

/// The text that `bytes` hold up to their first zero character.
QString utf16_text(QByteArrayView bytes)
{
    QString text;
    // Text without a terminator ends with the bytes, and an odd last byte is ignored.
    for (; bytes.size() >= 2 && (bytes[0] || bytes[1]); bytes = bytes.sliced(2))
        text += QChar(qFromLittleEndian<quint16>(bytes.data()));
    return text;
}

/// What follows the first `length` bytes and their padding to a multiple of four.
QByteArrayView after(QByteArrayView bytes, qsizetype length)
{
    // A length of 6 skips 8 bytes. The last block may lack its padding, so the skip stops at the
    // end of the bytes, beyond which sliced() must not go.
    return bytes.sliced(std::min((length + 3) / 4 * 4, bytes.size()));
}

class ProgramFile {
public:
    explicit ProgramFile(const QString& path) : file_(path) {}

    std::optional<VersionResource> version_resource();

private:
    quint16 word(qint64 offset) { return qFromLittleEndian<quint16>(file_.read(offset, 2, "a header").constData()); }
    quint32 dword(qint64 offset) { return qFromLittleEndian<quint32>(file_.read(offset, 4, "a header").constData()); }

    std::optional<qint64> find_resources();
    qint64 offset_of(quint32 address);
    std::optional<qint64> follow(qint64 directory, std::optional<quint32> id);
    std::vector<Block> blocks(QByteArrayView bytes) const;
    std::optional<Block> child(const Block& parent, const QString& key) const;
    VersionResource describe(const Block& root) const;

    InputFile file_;
    // Both are set by find_resources(); until then offset_of() has no sections to search.
    qint64 section_table_ = 0;
    int sections_ = 0;
    qint64 resources_ = 0;
};

std::optional<VersionResource> ProgramFile::version_resource()
{
    constexpr quint32 version_type = 16;
    constexpr quint32 longest_block = 0xFFFF;

    // The resources are filed by type, then by name, then by language.
    auto place = find_resources();
    resources_ = place.value_or(0);
    // One step for each level: the type by its id, then whichever name and language come first.
    // Once a step finds nothing, the remaining ones pass the nullopt on.
    for (const std::optional<quint32> id : {std::optional(version_type), {}, {}})
        place = place ? follow(*place, id) : std::nullopt;
    if (!place)
        return std::nullopt;

    // The entry holds the address of the data as loaded, not its place in the file, and then its
    // size. A block states its length in 16 bits, so more than 0xFFFF bytes could not belong to
    // the root.
    const QByteArray bytes =
        file_.read(offset_of(dword(*place)), std::min(dword(*place + 4), longest_block), "the version resource");
    // The bytes are wrapped as the children of a nameless block, so that child() can search the
    // top level like any other.
    const auto root = child({.children = bytes}, "VS_VERSION_INFO");
    if (!root)
        file_.fail("its version resource is damaged.");
    return describe(*root);
}

std::optional<qint64> ProgramFile::find_resources()
{
    constexpr int stub_size = 64;
    constexpr quint32 pe_signature = 0x4550;
    constexpr quint16 magic_of_64_bits = 0x020B;
    constexpr quint32 resource_table = 2;

    if (file_.size() < stub_size || file_.read(0, 2, "a header") != "MZ")
        return std::nullopt;
    // The last four bytes of the 64-byte stub say where the PE header starts. As a qint64, the sum
    // in the next check cannot wrap round.
    const qint64 header = dword(stub_size - 4);
    if (header + 4 > file_.size() || dword(header) != pe_signature)
        return std::nullopt;

    // Four bytes of signature and twenty of file header come before the optional header. The
    // section table follows the optional header, whose size varies and is therefore read from the
    // file.
    const qint64 optional_header = header + 24;
    sections_ = word(header + 6);
    section_table_ = optional_header + word(header + 20);
    const qint64 tables = optional_header + (word(optional_header) == magic_of_64_bits ? 112 : 96);
    // The number of tables stands right before them. Entry 2 exists only if that number is at
    // least 3; it lies 16 bytes in and begins with the address.
    const quint32 address = dword(tables - 4) > resource_table ? dword(tables + resource_table * 8) : 0;
    return address == 0 ? std::nullopt : std::optional(offset_of(address));
}

/// Where the byte that is loaded to `address` lies in the file.
qint64 ProgramFile::offset_of(quint32 address)
{
    constexpr int section_size = 40;
    for (int index = 0; index < sections_; ++index) {
        const qint64 section = section_table_ + index * section_size;
        // Signed arithmetic lets an address below the section come out negative. With a section
        // loaded to 0x4000 and stored at 0x2600, address 0x4010 is 0x10 within and lies at 0x2610.
        const qint64 within = qint64(address) - dword(section + 12);
        // The limit is the size stored in the file, as a section can be larger in memory than on
        // disk.
        if (within >= 0 && within < dword(section + 16))
            return dword(section + 20) + within;
    }
    file_.fail("its resources lie outside its sections.");
}

/// Where the entry of `directory` with this id leads, or its first entry if no id is given.
std::optional<qint64> ProgramFile::follow(qint64 directory, std::optional<quint32> id)
{
    constexpr quint32 subdirectory_mark = 0x8000'0000;
    // Entries with names and entries with ids are counted apart but lie in one row after the
    // 16-byte directory header.
    const int entries = word(directory + 12) + word(directory + 14);
    for (int index = 0; index < entries; ++index) {
        const qint64 entry = directory + 16 + index * 8;
        // An entry's offset counts from the start of the resources, and its top bit only marks a
        // subdirectory: 0x80000030 leads to resources_ + 0x30.
        if (!id || dword(entry) == *id)
            return resources_ + (dword(entry + 4) & ~subdirectory_mark);
    }
    return std::nullopt;
}

// Splits `bytes` into the blocks that lie side by side in it. Their children stay unparsed until
// child() descends into them.
std::vector<Block> ProgramFile::blocks(QByteArrayView bytes) const
{
    constexpr int head_size = 6;
    std::vector<Block> found;
    while (bytes.size() >= head_size) {
        const int length = qFromLittleEndian<quint16>(bytes.data());
        if (length == 0) // padding
            break;
        // A length of at least the head's size also guarantees that each round moves forward.
        if (length < head_size || length > bytes.size())
            file_.fail("its version resource is damaged.");

        const QString key = utf16_text(bytes.first(length).sliced(head_size));
        // Padding counts from the start of the block, so the key is measured together with the
        // head: "Translation" takes 6 + 12 * 2 = 30 bytes, and the value starts at 32.
        const QByteArrayView rest = after(bytes.first(length), head_size + (key.size() + 1) * 2);
        found.push_back({key, rest, after(rest, qFromLittleEndian<quint16>(bytes.data() + 2))});
        bytes = after(bytes, length);
    }
    return found;
}

/// The first child of `parent` with this key; with an empty key, the first of all.
std::optional<Block> ProgramFile::child(const Block& parent, const QString& key) const
{
    for (const Block& block : blocks(parent.children)) {
        if (key.isEmpty() || block.key.compare(key, Qt::CaseInsensitive) == 0)
            return block;
    }
    return std::nullopt;
}

VersionResource ProgramFile::describe(const Block& root) const
{
    VersionResource resource;
    // A missing block is replaced by an empty one, which has no children, so the lookups below
    // find nothing instead of needing checks of their own.
    const Block strings = child(child(root, "StringFileInfo").value_or(Block{}), {}).value_or(Block{});
    for (const QString name : standard_items) {
        const auto item = child(strings, QString(name).remove(' '));
        // Compilers disagree on the unit of a text's length, so its terminator decides.
        if (const QString value = item ? utf16_text(item->value_and_rest).trimmed() : QString(); !value.isEmpty())
            resource.items.append({name, value});
    }

    // The key of the strings is their language and code page in hexadecimal.
    bool has_language = false;
    // A key that starts with "0409" gives 0x0409, English (United States). The flag stays false if
    // there is no key or it is not hexadecimal.
    const quint16 language = strings.key.left(4).toUShort(&has_language, 16);
    // The translation entry takes precedence over the key; its first two bytes are the language.
    // With neither, the language stays empty.
    const auto translation = child(child(root, "VarFileInfo").value_or(Block{}), "Translation");
    if (translation && translation->value_and_rest.size() >= 2)
        resource.language = language_name(qFromLittleEndian<quint16>(translation->value_and_rest.data()));
    else if (has_language)
        resource.language = language_name(language);
    return resource;
}

} // namespace

std::optional<VersionResource> read_version_resource(const QString& path)
{
    return ProgramFile(path).version_resource();
}

} // namespace korvane
