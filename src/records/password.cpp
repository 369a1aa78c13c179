/*
 * Turns passwords into salted digests of four parts joined by `$` (scheme, iterations, salt, key),
 * and checks a password by digesting it again with the iterations and salt read from the stored
 * text.
 */
#include "records/password.h"

#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace korvane {
namespace {

constexpr char scheme[] = "pbkdf2-sha512";

QString digest_with(QString password, int iterations, const QString& salt)
{
    // Both making and checking a digest pass here, so blanks at the end cannot cause a mismatch.
    while (password.endsWith(u' '))
        password.chop(1);
    const QByteArray key = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha512, password.toUtf8(),
                                                              salt.toLatin1(), iterations, 32);
    return QStringList{scheme, QString::number(iterations), salt, key.toHex()}.join(u'$');
}

} // namespace

QString password_digest(const QString& password, int iterations)
{
    quint32 salt[4];
    QRandomGenerator::system()->fillRange(salt);
    return digest_with(password, iterations, QByteArray(reinterpret_cast<const char*>(salt), sizeof salt).toHex());
}

bool password_matches(const QString& password, const QString& digest)
{
    const QStringList parts = digest.split(u'$');
    // A text without a second part gives 0 here, and the tests below then return false before any
    // key is derived.
    const int iterations = parts.value(1).toInt();
    return parts.size() == 4 && iterations > 0 && digest_with(password, iterations, parts[2]) == digest;
}

QString random_password()
{
    QString password;
    while (password.size() < 5)
        password += QChar(u'A' + QRandomGenerator::system()->bounded(26));
    return password;
}

} // namespace korvane
