/*
 * Writes a compound file with a single stream through libgsf, on top of a stdio stream over the
 * descriptor of the AtomicFile. Each layer must be closed or flushed before the one below it, and
 * every step is checked so that a failed write ends in a Failure.
 */
#include "formats/compound_file.h"

#include "formats/bytes.h"

#include <cstdio>
#include <memory>
#include <unistd.h>

// glib has a member of this name, which Qt makes a macro.
#undef signals
#include <gsf/gsf.h>

namespace korvane {
namespace {

struct CloseStream {
    void operator()(FILE* stream) const { std::fclose(stream); }
};

struct ReleaseOutput {
    void operator()(GsfOutput* output) const
    {
        // Closes what an exception left open before the reference is given up.
        if (!gsf_output_is_closed(output))
            gsf_output_close(output);
        g_object_unref(output);
    }
};

using Output = std::unique_ptr<GsfOutput, ReleaseOutput>;

} // namespace

void write_compound_file(AtomicFile& file, const char* stream_name, const std::function<void(const ByteSink&)>& produce)
{
    // The message comes from errno, so the check must directly follow the call it judges.
    const auto check = [&file](bool succeeded) {
        if (!succeeded)
            throw unwritable(file.path(), qt_error_string() + '.');
    };

    // Closing a stdio stream closes its descriptor too, so it gets a duplicate and the AtomicFile
    // keeps its own.
    const std::unique_ptr<FILE, CloseStream> stdio(::fdopen(::dup(file.device().handle()), "wb"));
    check(stdio != nullptr);
    const Output sink(gsf_output_stdio_new_FILE(stream_name, stdio.get(), /*keep_open=*/TRUE));
    const Output container(GSF_OUTPUT(gsf_outfile_msole_new(sink.get())));
    check(container != nullptr);
    const Output stream(gsf_outfile_new_child(GSF_OUTFILE(container.get()), stream_name, /*is_dir=*/FALSE));
    check(stream != nullptr);

    // libgsf does not pass on every failed write, but stdio remembers them.
    produce([&](QByteArrayView bytes) {
        check(gsf_output_write(stream.get(), bytes.size(), reinterpret_cast<const guint8*>(bytes.data())));
        check(!std::ferror(stdio.get()));
    });
    check(gsf_output_close(stream.get()) && gsf_output_close(container.get()));
    // The last bytes may still be in the stdio buffer. Without the flush a full disk would show
    // only in fclose(), whose result is ignored.
    check(std::fflush(stdio.get()) == 0 && !std::ferror(stdio.get()) && !gsf_output_error(sink.get()));
}

} // namespace korvane
