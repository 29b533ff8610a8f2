#include "store/Packed.h"

#include <cstring>
#include <vector>
#include <zlib.h>

namespace kest::packed {

namespace {

// One compressor per thread, reset between texts: setting one up takes a quarter of a
// megabyte, and taking and giving that back for each of thousands of small texts costs far
// more than the compressing (the freed memory goes back to the system each time).
struct Deflater {
    z_stream stream{};
    bool ready = false;
    std::vector<Bytef> out;

    // Raw deflate (no checksum: the text never leaves memory) with a window and hash table
    // sized for texts of a few kilobytes, which a reset has to clear each time.
    Deflater() { ready = deflateInit2(&stream, 1, Z_DEFLATED, -13, 6, Z_DEFAULT_STRATEGY) == Z_OK; }
    ~Deflater()
    {
        if (ready)
            deflateEnd(&stream);
    }
};

constexpr qsizetype header = 4;

} // namespace

QByteArray pack(QByteArrayView data)
{
    thread_local Deflater d;
    if (!d.ready || data.size() > 0x7fffffff)
        return {};
    const uLong bound = deflateBound(&d.stream, uLong(data.size()));
    if (d.out.size() < bound)
        d.out.resize(bound);
    deflateReset(&d.stream);
    d.stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    d.stream.avail_in = uInt(data.size());
    d.stream.next_out = d.out.data();
    d.stream.avail_out = uInt(bound);
    if (deflate(&d.stream, Z_FINISH) != Z_STREAM_END)
        return {};
    const qsizetype size = qsizetype(d.stream.total_out);
    QByteArray packed(header + size, Qt::Uninitialized);
    const quint32 n = quint32(data.size());
    uchar* p = reinterpret_cast<uchar*>(packed.data());
    p[0] = uchar(n >> 24);
    p[1] = uchar(n >> 16);
    p[2] = uchar(n >> 8);
    p[3] = uchar(n);
    std::memcpy(p + header, d.out.data(), size_t(size));
    return packed;
}

QByteArray unpack(const QByteArray& packed)
{
    if (packed.size() < header)
        return {};
    const uchar* p = reinterpret_cast<const uchar*>(packed.constData());
    const quint32 n = quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
    QByteArray out(qsizetype(n), Qt::Uninitialized);
    z_stream s{};
    if (inflateInit2(&s, -13) != Z_OK)
        return {};
    s.next_in = const_cast<Bytef*>(p + header);
    s.avail_in = uInt(packed.size() - header);
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = uInt(n);
    const int r = inflate(&s, Z_FINISH);
    const bool whole = r == Z_STREAM_END && s.total_out == n;
    inflateEnd(&s);
    return whole ? out : QByteArray();
}

} // namespace kest::packed
