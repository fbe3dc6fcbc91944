#include "oxlocalcrypt.h"

namespace {

QByteArray xorWithLocalKey(QByteArray data)
{
    static const char key[] = "NuvoraLocalKey01";
    const int keyLength = int(sizeof(key)) - 1;
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(data[i] ^ key[i % keyLength]);
    return data;
}

} // namespace

QByteArray oxLocalEncrypt(const QByteArray& data)
{
    return xorWithLocalKey(data);
}

QByteArray oxLocalDecrypt(const QByteArray& data)
{
    return xorWithLocalKey(data);
}
