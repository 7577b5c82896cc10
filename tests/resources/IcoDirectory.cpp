/*
 * Parses the header and entry table of an ICO file without the writer's code. For each entry it
 * also reads the image that the entry points at, either the PNG's IHDR chunk or the bitmap info
 * header, to get its bit count and height. A malformed header or entry stops parsing at once and
 * leaves valid false; entries read before it stay in the list.
 */
#include "IcoDirectory.h"

#include <QtEndian>

namespace {

const QByteArray PngSignature("\x89PNG\r\n\x1a\n", 8);

quint16 Word(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 DoubleWord(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// Bits a pixel of a PNG takes, from its bit depth and colour type.
int PngBitCount(const QByteArray &bytes, int header)
{
    // Depth is IHDR data byte 8 and colour type byte 9; 8-bit RGBA gives 8 × 4 = 32.
    const int depth = quint8(bytes[header + 8]);
    switch (quint8(bytes[header + 9])) {
    case 2:  // RGB
        return depth * 3;
    case 4:  // grey and alpha
        return depth * 2;
    case 6:  // RGBA
        return depth * 4;
    default:  // grey, palette
        return depth;
    }
}

}  // namespace

IcoDirectory IcoDirectory::Read(const QByteArray &file)
{
    IcoDirectory directory;
    if (file.size() < 6 || Word(file, 0) != 0 || Word(file, 2) != 1)
        return directory;
    const int count = Word(file, 4);
    // Each entry takes 16 bytes after the 6-byte header, so three entries need 54 bytes.
    if (file.size() < 6 + 16 * count)
        return directory;
    for (int i = 0; i < count; ++i) {
        const int at = 6 + 16 * i;
        const quint32 size = DoubleWord(file, at + 8);
        const quint32 offset = DoubleWord(file, at + 12);
        // Summed in 64 bits so that a large offset cannot wrap past the check; 40 bytes is the
        // smallest a bitmap info header takes, and the plane count must be 1.
        if (offset + quint64(size) > quint64(file.size()) || size < 40 || Word(file, at + 4) != 1)
            return directory;
        // A stored 0 stands for 256.
        const auto dimension = [](quint8 stored) { return stored == 0 ? 256 : int(stored); };
        Entry entry{dimension(quint8(file[at])),
                    dimension(quint8(file[at + 1])),
                    quint8(file[at + 2]),
                    Word(file, at + 6),
                    file.mid(int(offset), PngSignature.size()) == PngSignature,
                    0,
                    0};
        if (entry.png) {
            // The IHDR chunk follows the signature: its length and type, then the data.
            const int header = int(offset) + PngSignature.size() + 8;
            entry.imageBitCount = PngBitCount(file, header);
            entry.imageHeight = int(qFromBigEndian<quint32>(file.constData() + header + 4));
        } else {
            entry.imageBitCount = Word(file, int(offset) + 14);
            // The bitmap header's height is signed and covers the colour and mask halves together.
            entry.imageHeight = int(qint32(DoubleWord(file, int(offset) + 8)));
        }
        directory.entries.append(entry);
    }
    directory.valid = true;
    return directory;
}
