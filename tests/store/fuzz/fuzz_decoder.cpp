// libFuzzer target: any bytes given to the data file's decoder. It must never crash, hang or
// read out of bounds; whatever it accepts must be written and read back as the same record,
// byte for byte (a file that loads is never silently changed by the next save); and the
// faster path for large files must reach the same outcome as reading the file whole, and so
// must the first save after it, which writes back the post texts it kept.
#include "store/DataCodec.h"
#include "store/KestData.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const kest::DecodedData decoded = kest::decodeData(bytes);
    kest::codec::findDuplicateKey(bytes); // on any input, not only what Qt parsed
    const kest::DecodedData parts = kest::decodeData(bytes, 0);
    if (bool(parts.data) != bool(decoded.data) || parts.error != decoded.error
        || (parts.data && !(*parts.data == *decoded.data)))
        std::abort();
    if (!decoded.data)
        return 0;
    // The first save after a load starts from the posts' texts kept while reading: what it
    // writes reads back as the same record.
    kest::DataEncoder seeded;
    seeded.seed(parts.data->posts, parts.postTexts);
    const kest::DecodedData reread = kest::decodeData(seeded.encode(*parts.data));
    if (!reread.data || !(*reread.data == *parts.data))
        std::abort();
    const QByteArray written = kest::encodeData(*decoded.data);
    const kest::DecodedData again = kest::decodeData(written);
    if (!again.data || !(*again.data == *decoded.data) || kest::encodeData(*again.data) != written)
        std::abort();
    return 0;
}
