// libFuzzer target: any bytes given to the data file's decoder. It must never crash, hang or
// read out of bounds; and whatever it accepts must be written and read back as the same
// record, byte for byte (a file that loads is never silently changed by the next save).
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
    if (!decoded.data)
        return 0;
    const QByteArray written = kest::encodeData(*decoded.data);
    const kest::DecodedData again = kest::decodeData(written);
    if (!again.data || !(*again.data == *decoded.data) || kest::encodeData(*again.data) != written)
        std::abort();
    return 0;
}
