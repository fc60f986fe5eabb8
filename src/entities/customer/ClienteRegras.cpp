/*
 * Rules of the customer form: filtering coordinate keys, building the map address, turning
 * database errors into messages, and deriving descriptions and states. The functions keep nothing
 * between calls. A bad coordinate or map service address is reported by an exception, whereas a
 * code or limit without a description gives an empty optional.
 */
#include "entities/customer/ClienteRegras.h"

#include "platform/core/Errors.h"

namespace zelva {

bool FiltraTeclaCoordenada(const QString& texto, QChar tecla)
{
    const char16_t c = tecla.unicode();
    // These codes pass whatever the edit already holds, before the tests on its text.
    if (c == 3 || c == 22 || c == 24)
        return true;
    const bool admitida = c == 8 || c == 13 || c == 15 || c == u'-' || c == u'.' || (c >= u'0' && c <= u'9');
    if (!admitida)
        return false;
    // A minus is taken only into an empty text, so it can only come first: after "12" it is
    // refused.
    if (c == u'-' && (texto.contains(u'-') || !texto.isEmpty()))
        return false;
    // One decimal point at most. Texts such as "-." can still arise and are caught by coordenada.
    if (c == u'.' && texto.contains(u'.'))
        return false;
    return true;
}

namespace {

QString coordenada(const QString& texto, const char* nome, double limite)
{
    const QString t = texto.trimmed();
    bool numero = false;
    const double valor = t.toDouble(&numero);
    // The limits themselves are accepted: a latitude of 90 passes and 90.5 does not.
    if (!numero || valor < -limite || valor > limite)
        throw Exception(QStringLiteral("Atenção! A %1 \"%2\" não é um número entre %3 e %4.")
                            .arg(QString::fromLatin1(nome), t, QString::number(-limite), QString::number(limite)));
    // Returns the trimmed text and not the parsed number, so the digits reach the address just as
    // they were typed.
    return t;
}

}  // namespace

QUrl EnderecoMapa(const QString& servico, const QString& latitude, const QString& longitude)
{
    const QString base = servico.trimmed();
    if (base.isEmpty())
        throw Exception(QStringLiteral("O endereço do serviço de mapas não está configurado ([mapa] endereco)."));
    QUrl url(base, QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    // An address typed without its scheme fails here, as does one without a host.
    if (!url.isValid() || (esquema != u"http" && esquema != u"https") || url.host().isEmpty())
        throw Exception(QStringLiteral("O endereço do serviço de mapas \"%1\" não é um endereço http ou https.").arg(base));
    // Latitude comes first. "-23.5" and "-46.6" become "-23.5,-46.6", and the comma is
    // percent-encoded below, giving "-23.5%2C-46.6" in the query.
    const QString ponto = coordenada(latitude, "latitude", 90) + u',' + coordenada(longitude, "longitude", 180);
    QString caminho = url.path();
    // Trailing slashes are dropped so that the joined path has no double slash: "/x//" ends as
    // "/x/maps/search/", and an empty path as "/maps/search/".
    while (caminho.endsWith(u'/'))
        caminho.chop(1);
    url.setPath(caminho + QStringLiteral("/maps/search/"));
    // Replaces whatever query the configured address had; its fragment is removed next.
    url.setQuery(QStringLiteral("api=1&query=") + QString::fromLatin1(QUrl::toPercentEncoding(ponto)), QUrl::StrictMode);
    url.setFragment(QString());
    return url;
}

TErroGravacaoCliente ErroGravacaoCliente(const QString& mensagemBanco, const QString& mensagemUsuario)
{
    // Each entry pairs a constraint name with the message to show, the tab to go to and whether
    // the customer's situation is concerned.
    const struct {
        const char* restricao;
        const char* mensagem;
        TAbaCliente aba;
        bool situacao;
    } conhecidos[] = {
        {"ZELVA_FIN.FIN0010_0051", "A situação do cliente não pode ser nula.", TAbaCliente::DadosPessoais, true},
        {"ZELVA_FIN.FIN0010_0060", "O tipo de troca não pode estar indefinido.", TAbaCliente::Preferencias, false},
        {"ZELVA_FIN.FIN0010_0057", "A espécie de pagamento não pode estar indefinida.", TAbaCliente::Preferencias, false},
    };
    // The name is searched anywhere in the database's text, with case respected, and the first
    // match wins.
    for (const auto& c : conhecidos)
        if (mensagemBanco.contains(QString::fromLatin1(c.restricao)))
            return {QString::fromUtf8(c.mensagem), true, c.aba, c.situacao};
    // For an unknown error the user's message is preferred, and the database's text stands in when
    // that is empty.
    return {QStringLiteral("Erro durante a gravação dos dados.\r") + (mensagemUsuario.isEmpty() ? mensagemBanco : mensagemUsuario),
            false, TAbaCliente::Nenhuma, false};
}

std::optional<QString> DescricaoTipoConsulta(const QString& tipo)
{
    const struct {
        char16_t codigo;
        const char* descricao;
    } tipos[] = {{u'E', "Serasa"}, {u'S', "SCI"}, {u'P', "SPC"}, {u'Z', "Sefaz"}, {u'B', "SCPC Boa Vista"}, {u'O', "Outras"}};
    // Exactly one character in the right case is needed: "e", "EE" and an empty text have no
    // description.
    if (tipo.size() == 1)
        for (const auto& t : tipos)
            if (tipo.front() == QChar(t.codigo))
                return QString::fromUtf8(t.descricao);
    return std::nullopt;
}

std::optional<QString> SituacaoLimiteCredito(Currency limite)
{
    if (limite > Currency())
        return QStringLiteral("Aprovado");
    if (limite == Currency())
        return QStringLiteral("Pendente");
    // A limit below zero has no state, which callers must allow for.
    return std::nullopt;
}

bool ConsumidorFinalPelasAtividades(const QList<bool>& revendas)
{
    // A customer without activities is not taken for a final consumer. Two activities that do not
    // resell give true, and a single reselling one among them gives false.
    return !revendas.isEmpty() && !revendas.contains(true);
}

}  // namespace zelva
