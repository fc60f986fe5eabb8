/*
 * Gathers the rules for e-mail notifications: filling message variables, showing attachment sizes,
 * and checking sender, subject, text and addresses. validaNotificacoes walks the list and stops at
 * the first failure, handing the recipient text to enderecosValidos, which splits it and puts each
 * part through emailValido. Apart from the file sizes read from disk, results depend on the
 * arguments alone.
 */
#include "frame/NotificationRules.h"

#include <QFileInfo>


namespace zelva {

// The pointer leads into ListaTags, so adding a tag later may leave it dangling. With two tags of
// the same variable the first one is returned.
TTag* TEntidade::tag(const QString& variavel)
{
    for (TTag& t : ListaTags)
        if (t.variavel.toString().compare(variavel, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

QString formatarTamanhoArquivo(std::int64_t bytes)
{
    // Up to two decimals, none written when they are zeros ("1024", "7,71").
    const auto escrito = [](double valor, const char* unidade) {
        QString numero = QString::number(valor, 'f', 2);
        // The decimal point stops the loop, so zeros of the whole part survive: 1024.00 becomes
        // "1024." and then "1024", and 1536 bytes end as "1,5 Kb".
        while (numero.endsWith(QLatin1Char('0')))
            numero.chop(1);
        if (numero.endsWith(QLatin1Char('.')))
            numero.chop(1);
        numero.replace(QLatin1Char('.'), QLatin1Char(','));
        return numero + QLatin1Char(' ') + QLatin1String(unidade);
    };
    if (bytes > 1073741824)
        return escrito(double(bytes) / 1073741824.0, "Gb");
    if (bytes > 1048576)
        return escrito(double(bytes) / 1048576.0, "Mb");
    if (bytes <= 1024)
        return escrito(double(bytes), "bytes");
    return escrito(double(bytes) / 1024.0, "Kb");
}

std::int64_t TamanhoArquivoBytes(const QString& arquivo)
{
    const QFileInfo info(arquivo);
    return info.exists() && info.isFile() ? std::int64_t(info.size()) : -1;
}

QString getTamanhoArquivoFormatado(const QString& caminho) { return formatarTamanhoArquivo(TamanhoArquivoBytes(caminho)); }

QString SubstituiVariavelMensagem(const std::vector<TTag>& ListaTags, const QString& mensagemOriginal)
{
    QString mensagem = mensagemOriginal;
    // A value put in by one tag is searched again by the tags after it, so the list order can
    // change the result. An empty variable is skipped because it would match between all
    // characters.
    for (const TTag& tag : ListaTags) {
        const QString variavel = tag.variavel.toString();
        if (!variavel.isEmpty())
            mensagem.replace(variavel, tag.valor.toString(), Qt::CaseInsensitive);
    }
    return mensagem;
}

bool emailValido(const QString& endereco)
{
    static const QString proibidos = QStringLiteral("àâêôûãõáéíóúçüñýÀÂÊÔÛÃÕÁÉÍÓÚÇÜÑÝ*;:/\\|#$%&*§!()][{}<>˜ˆ´ªº+¹²³");
    if (endereco.size() < 8)
        return false;
    const qsizetype arroba = endereco.indexOf(QLatin1Char('@'));
    if (arroba < 0 || endereco.indexOf(QLatin1Char('@'), arroba + 1) >= 0 || !endereco.contains(QLatin1Char('.')))
        return false;
    for (const QChar ponta : {endereco.front(), endereco.back()})
        if (ponta == u'.' || ponta == u'@')
            return false;
    // The ends were checked above, so the "@" is neither first nor last and both indexes stay
    // inside the text. This turns down "ana@.com.br".
    if (endereco[arroba + 1] == u'.' || endereco[arroba - 1] == u'.')
        return false;
    for (const QChar c : endereco)
        if (proibidos.contains(c))
            return false;
    return true;
}

namespace {

// Every address of a recipient text must be valid: each part before a ";",
// and the rest after the last one, so a text ending in ";" fails.
bool enderecosValidos(QString texto)
{
    for (qsizetype separador = texto.indexOf(QLatin1Char(';')); separador >= 0;
         separador = texto.indexOf(QLatin1Char(';'))) {
        const QString parte = texto.left(separador);
        texto.remove(0, separador + 1);
        if (!emailValido(parte))
            return false;
    }
    return emailValido(texto);
}

}  // namespace

std::optional<QString> validaNotificacoes(const std::vector<std::unique_ptr<TNotificacoes>>& lista)
{
    for (const auto& n : lista) {
        const QString entidade = n->chave.toString() + QStringLiteral(" - ") + n->nome.toString() + QLatin1Char('!');
        if (n->mensagem.toString().trimmed().isEmpty())
            return QStringLiteral("É Necessário Informar uma Mensagem para a Entidade: ") + entidade;
        if (n->remetente.toString().isEmpty())
            return QStringLiteral("É Necessário Informar o Remetente para a Entidade: ") + entidade;
        if (n->assunto.toString().isEmpty())
            return QStringLiteral("É Necessário Informar o Assunto para a Entidade: ") + entidade;
        if (n->destinatario.toString().isEmpty())
            return QStringLiteral("É Necessário informar o Email para a Entidade: ") + entidade;
        // An empty text would fail here too, so the check above must come first to give the user
        // the more exact message.
        if (!enderecosValidos(n->destinatario.toString()))
            return QStringLiteral("Email Inválido para a Entidade: ") + entidade;
    }
    return std::nullopt;
}

QString tipoEmailProcesso(double idProcesso)
{
    if (idProcesso == 1)
        return QStringLiteral("FI");
    if (idProcesso == 2)
        return QStringLiteral("CP");
    return QStringLiteral("PE");
}

}  // namespace zelva
