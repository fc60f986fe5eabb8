#include "edoc/server/ModosEmissao.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace zelva::edoc {

namespace {

constexpr int kItemFSDA = 1;
const QString kSufixoDesabilitado = QStringLiteral(" (Desabilitado)");

ListaModos listaModos(QStringList itens, bool permiteFSDA)
{
    ListaModos lista;
    lista.desabilitado = QList<bool>(itens.size(), false);
    lista.itens = std::move(itens);
    desabilitarItemModo(lista, kItemFSDA, true, permiteFSDA);
    return lista;
}

TFormaEmissao forma(short codigo, const char* nome)
{
    return TFormaEmissao{codigo, QString::fromLatin1(nome), QString()};
}

// A piece of the answer as a label shows it: line breaks and the server's
// separators as blanks, trimmed.
QString limpo(QStringView trecho)
{
    QString texto(trecho.size(), Qt::Uninitialized);
    QChar* escrito = texto.data();
    for (qsizetype i = 0; i < trecho.size(); ++i) {
        const QChar c = trecho[i];
        if (c == u'\r' && i + 1 < trecho.size() && trecho[i + 1] == u'\n')
            continue;
        *escrito++ = (c == u'|' || c == u';' || c == u'\r' || c == u'\n') ? QChar(u' ') : c;
    }
    texto.truncate(escrito - texto.constData());
    return std::move(texto).trimmed();
}

// The first place of the marker from `de`. The answers are a few lines
// long: a plain walk beats a general search's set-up on each of them.
qsizetype procura(QStringView texto, QStringView marcador, qsizetype de = 0)
{
    const qsizetype ultimo = texto.size() - marcador.size();
    for (qsizetype em = de; em <= ultimo; ++em)
        if (texto[em] == marcador.front() && std::equal(marcador.begin() + 1, marcador.end(), texto.begin() + em + 1))
            return em;
    return -1;
}

// The markers of a status answer, each looked for once from the start and
// again only where a piece must end after the first place found.
enum class Marca { Ambiente, ModoAtual, ModoAtualIgual, Scan, Normal, Estatistica };

class MarcasStatus {
public:
    explicit MarcasStatus(QStringView texto) : m_texto(texto) { m_posicoes.fill(kNaoProcurado); }

    [[nodiscard]] QStringView texto() const { return m_texto; }

    [[nodiscard]] qsizetype posicao(Marca marca, qsizetype de = 0)
    {
        static constexpr std::array<QStringView, 6> marcadores = {u"AMBIENTE=", u"MODOATUAL", u"MODOATUAL=",
                                                                  u"SCAN=",     u"NORMAL=",   u"[Estatística]"};
        const auto i = static_cast<std::size_t>(marca);
        if (m_posicoes[i] == kNaoProcurado)
            m_posicoes[i] = procura(m_texto, marcadores[i]);
        if (m_posicoes[i] < 0 || m_posicoes[i] >= de)
            return m_posicoes[i];
        return procura(m_texto, marcadores[i], de);
    }

private:
    static constexpr qsizetype kNaoProcurado = -2;
    QStringView m_texto;
    std::array<qsizetype, 6> m_posicoes{};
};

// The text from the marker's start plus `salto` up to the next marker.
QString trechoStatus(MarcasStatus& marcas, Marca marca, int salto, Marca ate)
{
    const qsizetype inicio = marcas.posicao(marca);
    if (inicio < 0)
        return QString();
    const QStringView texto = marcas.texto();
    const qsizetype de = std::min(inicio + salto, texto.size());
    const qsizetype fim = marcas.posicao(ate, de);
    return limpo(texto.sliced(de, (fim < 0 ? texto.size() : fim) - de));
}

// Scan and authority labels start five characters after their marker's
// first letter, as the server's answers have always been read.
constexpr int kSaltoSituacao = 5;

void lerSituacoes(MarcasStatus& marcas, StatusServico& status)
{
    status.ambiente = trechoStatus(marcas, Marca::Ambiente, 9, Marca::ModoAtual);
    status.scan = trechoStatus(marcas, Marca::Scan, kSaltoSituacao, Marca::Normal);
    status.sefaz = trechoStatus(marcas, Marca::Normal, kSaltoSituacao, Marca::Estatistica);
}

}  // namespace

void desabilitarItemModo(ListaModos& lista, int indice, bool desabilitar, bool permiteFSDA)
{
    if (permiteFSDA || !desabilitar || indice < 0 || indice >= lista.itens.size() || lista.desabilitado[indice])
        return;
    if (lista.atual == indice)
        lista.tag = -1;
    lista.desabilitado[indice] = true;
    lista.itens[indice] += kSufixoDesabilitado;
}

int escolherModo(ListaModos& lista, int novo, bool permiteFSDA)
{
    if (!permiteFSDA) {
        if (novo >= 0 && novo < lista.desabilitado.size() && lista.desabilitado[novo])
            novo = lista.tag;
        else
            lista.tag = novo;
    }
    lista.atual = novo;
    return novo;
}

ListaModos carregarModosNFe(const QString& svc, bool permiteFSDA)
{
    return listaModos({QStringLiteral("Normal"), QStringLiteral("FS-DA"), svc, QStringLiteral("EPEC")}, permiteFSDA);
}

ListaModos carregarModosCTe(bool permiteFSDA)
{
    return listaModos(
        {QStringLiteral("Normal"), QStringLiteral("FS-DA"), QStringLiteral("SVC-RS"), QStringLiteral("SVC-SP")},
        permiteFSDA);
}

ListaModos carregarModosMDFe()
{
    // FS-DA is no mode of a manifest: nothing to disable.
    return listaModos({QStringLiteral("Normal"), QStringLiteral("Contingência")}, true);
}

TFormaEmissao lerModoNFe(int indice, const QString& texto)
{
    if (indice == kItemFSDA)
        return forma(5, "FS-DA");
    if (texto == u"SVC-AN")
        return forma(6, "SVC-AN");
    if (texto == u"SVC-RS")
        return forma(7, "SVC-RS");
    if (texto == u"EPEC")
        return forma(4, "EPEC");
    return forma(1, "Normal");
}

TFormaEmissao lerModoCTe(int indice)
{
    switch (indice) {
    case 1: return forma(5, "FS-DA");
    case 2: return forma(7, "SVC-RS");
    case 3: return forma(8, "SVC-SP");
    default: return forma(1, "Normal");
    }
}

TFormaEmissao lerModoMDFe(int indice) { return indice == 1 ? forma(2, "CONTINGENCIA") : forma(1, "NORMAL"); }

QString nomeModoServidorNFe(const TFormaEmissao& modo)
{
    switch (modo.codigo) {
    case 5: return QStringLiteral("FSDA");
    case 6: return QStringLiteral("SVCAN");
    case 7: return QStringLiteral("SVCRS");
    default: return modo.descricao;
    }
}

QString nomeModoServidorCTe(const TFormaEmissao& modo)
{
    QString nome = modo.descricao;
    return nome.remove(u'-').trimmed();
}

QStringList carregarMotivosContingencia(const QString& lista)
{
    // The reasons are kept joined by ";", but companies that typed them one
    // per line in the parameters' memo must still see one item each.
    QStringList motivos;
    for (QStringView linha : QStringView(lista).split(u'\n'))
        for (QStringView motivo : linha.split(u';')) {
            motivo = motivo.trimmed();
            if (!motivo.isEmpty())
                motivos << motivo.toString();
        }
    return motivos;
}

QString validarModo(const QString& retorno, const QString& delimitador)
{
    const qsizetype em = delimitador.isEmpty() ? -1 : retorno.indexOf(delimitador);
    if (em < 0)
        return retorno.trimmed();
    return retorno.mid(em + delimitador.size()).trimmed();
}

StatusServico lerStatusNFe(const QString& resposta)
{
    MarcasStatus marcas(resposta);
    StatusServico status;
    lerSituacoes(marcas, status);
    status.modo = trechoStatus(marcas, Marca::ModoAtualIgual, 10, Marca::Scan);
    if (status.modo == u"Normal")
        status.indice = 0;
    else if (status.modo == u"FSDA" || status.modo == u"FS")
        status.indice = 1;
    else if (status.modo == u"SVCAN" || status.modo == u"SVCRS")
        status.indice = 2;
    else if (status.modo == u"EPEC")
        status.indice = 3;
    return status;
}

TStatusNFCe ValidarStatusNFeParametros(const QString& retorno, int modoAnterior)
{
    MarcasStatus marcas(retorno);
    TStatusNFCe status;
    status.Ambiente = trechoStatus(marcas, Marca::Ambiente, 9, Marca::ModoAtual);
    const QString modo = trechoStatus(marcas, Marca::ModoAtualIgual, 10, Marca::Scan);
    static const std::array<std::pair<QStringView, int>, 8> modos = {{{u"Normal", 0},
                                                                      {u"FSDA", 1},
                                                                      {u"FS", 1},
                                                                      {u"DPEC", 2},
                                                                      {u"SCAN", 3},
                                                                      {u"SVCAN", 4},
                                                                      {u"EPEC", 4},
                                                                      {u"SVCRS", 5}}};
    status.Modo = modoAnterior;
    for (const auto& [nome, codigo] : modos)
        if (modo == nome)
            status.Modo = codigo;
    // The point of sale's callers read both labels past the marker and
    // thirteen more characters.
    status.SitScan = trechoStatus(marcas, Marca::Scan, 18, Marca::Normal);
    status.SitSefaz = trechoStatus(marcas, Marca::Normal, 20, Marca::Estatistica);
    return status;
}

TStatusNFCe ValidarStatusNFCe(const QString& retorno, int modoAnterior)
{
    MarcasStatus marcas(retorno);
    TStatusNFCe status;
    status.Ambiente = trechoStatus(marcas, Marca::Ambiente, 9, Marca::ModoAtual);
    const QString modo = trechoStatus(marcas, Marca::ModoAtualIgual, 10, Marca::Normal);
    static const std::array<std::pair<QStringView, int>, 5> modos = {
        {{u"Normal", 0}, {u"FSDA", 1}, {u"FS", 1}, {u"DPEC", 2}, {u"SCAN", 3}}};
    status.Modo = modoAnterior;
    for (const auto& [nome, codigo] : modos)
        if (modo == nome)
            status.Modo = codigo;
    // Both labels past the marker and four more characters.
    status.SitScan = trechoStatus(marcas, Marca::Scan, 9, Marca::Normal);
    status.SitSefaz = trechoStatus(marcas, Marca::Normal, 11, Marca::Estatistica);
    return status;
}

StatusServico lerStatusCTe(const QString& resposta)
{
    MarcasStatus marcas(resposta);
    StatusServico status;
    lerSituacoes(marcas, status);
    const QStringView texto = marcas.texto();
    const qsizetype marcador = marcas.posicao(Marca::ModoAtualIgual);
    if (marcador >= 0) {
        const qsizetype de = marcador + 10;
        const std::string dez = texto.sliced(de).left(10).toLatin1().toUpper().toStdString();
        int tamanho = 0;
        if (dez.find("NORMAL") != std::string::npos)
            tamanho = 6;
        else if (dez.find("FSDA") != std::string::npos)
            tamanho = 4;
        else if (dez.find("SVCRS") != std::string::npos || dez.find("SVCSP") != std::string::npos)
            tamanho = 5;
        status.modo = texto.sliced(de).left(tamanho).toString();
    }
    if (status.modo == u"Normal")
        status.indice = 0;
    else if (status.modo == u"FSDA")
        status.indice = 1;
    else if (status.modo == u"SVCRS")
        status.indice = 2;
    else if (status.modo == u"SVCSP")
        status.indice = 3;
    return status;
}

StatusServico lerStatusMDFe(const QString& resposta)
{
    MarcasStatus marcas(resposta);
    StatusServico status;
    status.ambiente = trechoStatus(marcas, Marca::Ambiente, 9, Marca::ModoAtual);
    // The authority's status starts after the marker and its four more
    // characters.
    status.sefaz = trechoStatus(marcas, Marca::Normal, 11, Marca::Estatistica);
    const qsizetype marcador = marcas.posicao(Marca::ModoAtualIgual);
    if (marcador < 0)
        return status;
    const QStringView depois = marcas.texto().sliced(marcador + 10);
    const bool normal = depois.left(10).contains(u"NORMAL", Qt::CaseInsensitive);
    status.modo = depois.left(normal ? 6 : 12).trimmed().toString();
    status.indice = status.modo == u"Normal" ? 0 : 1;
    return status;
}

std::optional<QString> avisoCertificadoVencido(const QString& resposta)
{
    const qsizetype em = resposta.indexOf(u"CERTIFICADO VENCIDO EM", 0, Qt::CaseInsensitive);
    if (em < 0)
        return std::nullopt;
    return QStringLiteral("Atenção! ") + resposta.mid(em, 43);
}

LinhaLog exibirRetornoDocumento(const TRetornoManager& ret, const QString& prefixo)
{
    const QString inicio = prefixo + QStringLiteral(": ") + ret.numero_documento + QStringLiteral(" : ");
    const QString& descricaoForma = ret.descricaoFormaEmissao;
    const bool contingencia = descricaoForma == u"FS-DA" || descricaoForma == u"DPEC" || descricaoForma == u"SCAN"
                              || descricaoForma == u"EPEC";
    if ((ret.situacao == u"P" && contingencia) || ret.situacao == u"C" || ret.situacao == u"A")
        return {inicio + ret.descricaoRetorno, CorLog::Verde};
    const QString comCodigo =
        inicio + QStringLiteral("Código ") + ret.codigoRetorno.trimmed() + QStringLiteral("  ") + ret.descricaoRetorno;
    if (ret.situacao == u"P" || ret.situacao == u"D" || ret.situacao == u"G")
        return {comCodigo, CorLog::Vermelho};
    return {comCodigo, CorLog::Preto};
}

QString textoDocumentosPendentes(int quantidade)
{
    return QStringLiteral("Documentos em Contingência não Autorizados: %1 (Transmitir)").arg(quantidade);
}

}  // namespace zelva::edoc
