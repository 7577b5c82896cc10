#include "IcoDirectory.h"

#include <QtEndian>

namespace {

quint16 Word(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 DoubleWord(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

}  // namespace

IcoDirectory IcoDirectory::Read(const QByteArray &file)
{
    IcoDirectory directory;
    if (file.size() < 6 || Word(file, 0) != 0 || Word(file, 2) != 1)
        return directory;
    const int count = Word(file, 4);
    if (file.size() < 6 + 16 * count)
        return directory;
    for (int i = 0; i < count; ++i) {
        const int at = 6 + 16 * i;
        const quint32 size = DoubleWord(file, at + 8);
        const quint32 offset = DoubleWord(file, at + 12);
        if (offset + quint64(size) > quint64(file.size()) || size < 40 || Word(file, at + 4) != 1)
            return directory;
        const auto dimension = [](quint8 stored) { return stored == 0 ? 256 : int(stored); };
        directory.entries.append({dimension(quint8(file[at])), dimension(quint8(file[at + 1])), quint8(file[at + 2]),
                                  Word(file, at + 6), Word(file, int(offset) + 14),
                                  int(qint32(DoubleWord(file, int(offset) + 8)))});
    }
    directory.valid = true;
    return directory;
}
