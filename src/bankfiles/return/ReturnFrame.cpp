#include "bankfiles/return/ReturnFrame.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QStringDecoder>
#include <QLabel>
#include <QToolButton>

#include "bankfiles/records/RemittanceFile.h"
#include "host/interface/U_Processar_Retorno.h"
#include "platform/core/Ansi.h"
#include "platform/core/LargeBlocks.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/ui/Dialogs.h"

namespace zelva::retorno {
namespace {

// Plain ASCII, the usual return, reads the same under either code page.
bool soAscii(const char* bytes, qsizetype tamanho)
{
    unsigned char todos = 0;
    for (qsizetype i = 0; i < tamanho; ++i)
        todos |= static_cast<unsigned char>(bytes[i]);
    return todos < 0x80;
}

// Windows-1252 text beyond ASCII is practically never valid UTF-8 (an
// accented capital would have to be followed by a sign of 80-BF), so a file
// that is valid UTF-8 is taken as UTF-8, its byte order mark dropped.
QString decodifica(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = utf8.decode(bytes);
    if (!utf8.hasError())
        return texto;
    return fromWindows1252(bytes);
}

// The fields with a reserve in each gap, so that the table is whole; a
// field out of order is left for the table's own check to refuse.
std::vector<Field> comReservas(std::deque<std::string>& reservas, int tamanho, const std::vector<Field>& campos)
{
    std::vector<Field> todos;
    int proxima = 1;
    const auto reserva = [&](int ate) {
        if (ate < proxima)
            return;
        reservas.push_back("Reserva " + std::to_string(proxima) + "-" + std::to_string(ate));
        todos.push_back({reservas.back(), proxima, ate, layout::Kind::Alfa});
    };
    for (const Field& c : campos) {
        reserva(c.from - 1);
        todos.push_back(c);
        proxima = c.to + 1;
    }
    reserva(tamanho);
    return todos;
}

}  // namespace

// Linha

// A file's text: its bytes, one character each, when they are plain ASCII
// (the usual return); else the text they decode to.
struct Linha::Arquivo {
    LargeArray<char> bytes;
    QString texto;
    bool ascii = false;
};

Linha::Linha(QString texto, int numero)
    : m_tamanho(int(texto.size())), m_numero(numero)
{
    auto arquivo = std::make_shared<Arquivo>();
    arquivo->texto = std::move(texto);
    m_arquivo = std::move(arquivo);
}

QString Linha::texto() const
{
    if (m_arquivo->ascii)
        return QString::fromLatin1(m_arquivo->bytes.data() + m_inicio, m_tamanho);
    return m_arquivo->texto.mid(m_inicio, m_tamanho);
}

void Linha::falha(const QString& porque) const
{
    throw ERetornoInvalido(QStringLiteral("Linha %1: %2").arg(m_numero).arg(porque));
}

LeiauteRetorno::LeiauteRetorno(std::string_view nome, int tamanho, const std::vector<Field>& campos)
    : m_kind(nome, comReservas(m_reservas, tamanho, campos))
{
}

// conversions

std::optional<std::int64_t> chave(const QString& texto)
{
    return layout::digitsNumber(texto);
}

int anoJanela(int doisDigitos, int anoReferencia)
{
    const int pivo = anoReferencia - 50;
    int ano = pivo / 100 * 100 + doisDigitos;
    if (ano < pivo)
        ano += 100;
    return ano;
}

namespace {

// The field as a date in the reader's form: two-digit years are placed
// around the reference year, or in the 2000s for the form that says so.
layout::DateText leData(const QString& t, FormatoData formato, int anoReferencia, TDateTime& valor)
{
    const auto janela = [anoReferencia](int doisDigitos) { return anoJanela(doisDigitos, anoReferencia); };
    switch (formato) {
    case FormatoData::DDMMAAAA: return layout::readDate(t, layout::Kind::DataDDMMAAAA, {}, valor);
    case FormatoData::AAAAMMDD: return layout::readDate(t, layout::Kind::DataAAAAMMDD, {}, valor);
    case FormatoData::DDMMAA: return layout::readDate(t, layout::Kind::DataDDMMAA, janela, valor);
    case FormatoData::AAMMDD: return layout::readDate(t, layout::Kind::DataAAMMDD, janela, valor);
    case FormatoData::DDMMAA20:
        return layout::readDate(t, layout::Kind::DataDDMMAA, [](int doisDigitos) { return 2000 + doisDigitos; }, valor);
    }
    return layout::DateText::NotADate;
}

}  // namespace

bool dataZerada(const RecordLine& r, std::string_view campo)
{
    return layout::isNoDate(r.text(campo));
}

std::optional<TDateTime> data(const RecordLine& r, std::string_view campo, FormatoData formato, int anoReferencia)
{
    TDateTime valor = 0;
    const layout::DateText lida = leData(r.text(campo), formato, anoReferencia, valor);
    if (lida == layout::DateText::None)
        return std::nullopt;
    if (lida == layout::DateText::Valid)
        return valor;
    r.fail(campo, QLatin1Char('"') + r.raw(campo)
                      + (lida == layout::DateText::NotADate ? QStringLiteral("\" não é uma data")
                                                            : QStringLiteral("\" não é uma data válida")));
}

std::optional<TDateTime> dataVencimento(const RecordLine& r, std::string_view campo, FormatoData formato,
                                        int anoReferencia)
{
    TDateTime valor = 0;
    if (leData(r.text(campo), formato, anoReferencia, valor) == layout::DateText::Valid)
        return valor;
    return std::nullopt;
}

void exigeHeaderArquivo(const RecordLine& cabecalho, std::string_view tipoRegistro)
{
    if (cabecalho.text(tipoRegistro) != QLatin1String("0"))
        cabecalho.fail(tipoRegistro, QStringLiteral("a primeira linha não é o header do arquivo (registro 0)"));
}

// Localizador

struct Localizador::Impl {
    TQuery titulo;
    TQuery transferencia;
    TQuery rastreamento;
    // Begun by the first look-up, so that a file that looks nothing up
    // touches no database.
    std::optional<TReadTransaction> leituras;
};

namespace {

// Runs a look-up; a failure of the database names the record and the key,
// since the reading cannot tell the record apart from a missing one. The
// key's text is made only for that message.
template <typename Chave, typename Bind>
bool localiza(std::optional<TReadTransaction>& leituras, TQuery& q, const Linha& l, const char* oque, Chave chaveTexto,
              Bind bind)
{
    try {
        if (!leituras)
            leituras.emplace(q.Database());
        q.Close();
        bind(q);
        q.Open();
        return !q.IsEmpty();
    } catch (const EDatabaseError& e) {
        throw EDatabaseError(QStringLiteral("Linha %1: a consulta %2 %3 falhou: %4")
                                 .arg(l.numero())
                                 .arg(QString::fromUtf8(oque), chaveTexto(), e.Message()));
    }
}

}  // namespace

// Found is "a row came back"; the row number the statements select is
// never read.
Localizador::Localizador(QString tag) : d(std::make_unique<Impl>())
{
    const QString t = tag.isEmpty() ? QString() : QLatin1Char(' ') + tag;
    d->titulo.SQL.Add(QStringLiteral("select") + t + QStringLiteral(" rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade"));
    d->titulo.SQL.Add(QStringLiteral("  from ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO"));
    d->titulo.SQL.Add(QStringLiteral(" where SEQUENCIAL_ITEM_PAGAMENTO = :sequencial"));
    d->titulo.SQL.Add(QStringLiteral("   and (retorno <> 'O' or retorno is null)"));

    d->transferencia.SQL.Add(QStringLiteral("select") + t + QStringLiteral(" rownum"));
    d->transferencia.SQL.Add(QStringLiteral("  from ZELVA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA"));
    d->transferencia.SQL.Add(QStringLiteral(" where ID_ITEM_PAGAMENTO_TRANSF = :sequencial"));
    d->transferencia.SQL.Add(QStringLiteral("   and (retorno <> 'O' or retorno is null)"));

    d->rastreamento.SQL.Add(QStringLiteral("select") + t + QStringLiteral(" rownum, id_titulo_pagar_modalidade"));
    d->rastreamento.SQL.Add(QStringLiteral("  from ZELVA_FIN.TITULO_PAGAR_MODALIDADE"));
    d->rastreamento.SQL.Add(QStringLiteral(" where CODIGO_RASTREAMENTO = :codigo_rastreamento"));
}

Localizador::~Localizador() = default;

std::optional<ItemTitulo> Localizador::itemTitulo(const Linha& l, std::int64_t sequencial)
{
    TQuery& q = d->titulo;
    if (!localiza(
            d->leituras, q, l, "do item", [sequencial] { return QString::number(sequencial); },
            [&](TQuery& x) { x.ParamByName(QStringLiteral("sequencial")).SetAsInteger(sequencial); }))
        return std::nullopt;
    return ItemTitulo{q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsLargeInt(),
                      q.FieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")).AsLargeInt()};
}

std::optional<std::int64_t> Localizador::itemTransferencia(const Linha& l, std::int64_t sequencial)
{
    TQuery& q = d->transferencia;
    if (!localiza(
            d->leituras, q, l, "da transferência", [sequencial] { return QString::number(sequencial); },
            [&](TQuery& x) { x.ParamByName(QStringLiteral("sequencial")).SetAsInteger(sequencial); }))
        return std::nullopt;
    return sequencial;
}

std::optional<std::int64_t> Localizador::rastreamento(const Linha& l, const QString& codigo)
{
    TQuery& q = d->rastreamento;
    if (!localiza(
            d->leituras, q, l, "do código de rastreamento",
            [&codigo] { return QLatin1Char('"') + codigo + QLatin1Char('"'); },
            [&](TQuery& x) { x.ParamByName(QStringLiteral("codigo_rastreamento")).SetAsString(codigo); }))
        return std::nullopt;
    return q.FieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")).AsLargeInt();
}

// Resultado

void Resultado::nova(const Linha& l)
{
    m_linha = &l;
    m_q.Append();
}

namespace {

template <typename Set>
void escreve(TField& field, const Linha* l, const char* coluna, Set set)
{
    try {
        set(field);
    } catch (const EConvertError& e) {
        if (!l)
            throw;
        l->falha(QString::fromLatin1(coluna) + QStringLiteral(": ") + e.Message());
    }
}

}  // namespace

void Resultado::texto(const char* nome, const QString& valor)
{
    escreve(coluna(nome), m_linha, nome, [&](TField& f) { f.SetAsString(valor); });
}

void Resultado::campo(const char* nome, const RecordLine& r, std::string_view campo)
{
    const QString valor = r.text(campo);
    try {
        coluna(nome).SetAsString(valor);
    } catch (const EConvertError& e) {
        r.fail(campo, e.Message());
    }
}

void Resultado::inteiro(const char* nome, std::int64_t valor)
{
    escreve(coluna(nome), m_linha, nome, [&](TField& f) { f.SetAsInteger(valor); });
}

void Resultado::valor(const char* nome, Currency valor)
{
    escreve(coluna(nome), m_linha, nome, [&](TField& f) { f.SetAsCurrency(valor); });
}

void Resultado::data(const char* nome, std::optional<TDateTime> valor)
{
    escreve(coluna(nome), m_linha, nome, [&](TField& f) {
        if (valor)
            f.SetAsDateTime(*valor);
        else
            f.Clear();
    });
}

void Resultado::limpa(const char* nome)
{
    coluna(nome).Clear();
}

// A reader writes the same columns in the same order row after row, so the
// one after the last found is tried first; it names them by the same
// literals, so their addresses are compared before their letters.
TField& Resultado::coluna(const char* nome)
{
    const std::size_t n = m_colunas.size();
    const auto achou = [&](std::size_t i) -> TField& {
        m_proxima = i + 1 < n ? i + 1 : 0;
        return *m_colunas[i].second;
    };
    for (std::size_t i = m_proxima; i < n; ++i)
        if (m_colunas[i].first == nome)
            return achou(i);
    for (std::size_t i = 0; i < m_proxima && i < n; ++i)
        if (m_colunas[i].first == nome)
            return achou(i);
    for (std::size_t i = 0; i < n; ++i)
        if (std::strcmp(m_colunas[i].first, nome) == 0)
            return achou(i);
    TField& f = m_q.FieldByName(QString::fromLatin1(nome));
    m_colunas.emplace_back(nome, &f);
    m_proxima = 0;
    return f;
}

void Resultado::grava()
{
    m_q.Post();
    ++m_gravadas;
    m_linha = nullptr;
}

// Leitura

Leitura::Leitura(TF_Processar_Retorno& form, std::vector<Linha> linhas, int anoReferencia)
    : m_form(form), m_linhas(std::move(linhas)), m_anoReferencia(anoReferencia), m_resultado(form.Q_Retorno)
{
}

void Leitura::confereTamanho(const RecordKind& registro) const
{
    // A line of the record's length or less is not made text to be measured.
    for (const Linha& l : m_linhas)
        if (l.tamanho() > registro.length())
            l.registro(registro).requireNotLonger();
}

void Leitura::confirmacao(int tipo, const char* texto)
{
    m_form.TipoConfirmacao = tipo;
    legenda(texto);
}

void Leitura::legenda(const char* texto)
{
    if (m_form.Label8)
        m_form.Label8->setText(QString::fromUtf8(texto));
}

void Leitura::processa(bool habilitado)
{
    if (m_form.b_processa)
        m_form.b_processa->setEnabled(habilitado);
}

void Leitura::recusaRemessa()
{
    MessageDlg(QString::fromUtf8(kMensagemRemessa), mtWarning, {mbOK});
    Abort();
}

void Leitura::recusaIncompleto(const QString& falta)
{
    MessageDlg(QStringLiteral("Atenção! O arquivo de retorno está incompleto: ") + falta
                   + QStringLiteral(". Nada foi lido; peça ao banco o arquivo inteiro."),
               mtWarning, {mbOK});
    Abort();
}

void Leitura::naoEncontrado(const Linha& l, const QString& numero)
{
    QString n = numero.trimmed();
    while (n.size() > 1 && n.front() == u'0')
        n.remove(0, 1);
    m_naoEncontrados << (n.isEmpty() ? QStringLiteral("(sem número)") : n) + QStringLiteral(" (linha %1)").arg(l.numero());
}

void exigeTrailer(Leitura& leitura, const RecordKind& registro)
{
    const Linha* ultima = ultimaLinha(leitura.linhas());
    if (ultima->registro(registro).text("Tipo de registro") != QLatin1String("9"))
        leitura.recusaIncompleto(QStringLiteral("falta o trailer do arquivo; o que foi recebido termina na linha %1")
                                     .arg(ultima->numero()));
}

const Linha* ultimaLinha(const std::vector<Linha>& linhas)
{
    for (auto l = linhas.rbegin(); l != linhas.rend(); ++l)
        if (!l->texto().trimmed().isEmpty())
            return &*l;
    return nullptr;
}

// the reading

std::vector<Linha> leLinhas(const QString& caminho)
{
    QFile file(caminho);
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Não foi possível abrir o arquivo de retorno \"%1\": %2").arg(caminho, file.errorString()));
    const auto falhaLeitura = [&] {
        throw EInOutError(QStringLiteral("Não foi possível ler o arquivo de retorno \"%1\": %2").arg(caminho, file.errorString()));
    };
    auto arquivo = std::make_shared<Linha::Arquivo>();
    auto& bytes = arquivo->bytes;
    // Read at once into a block of its own; whatever the file grew by
    // meanwhile (or all of it, where the size is not known) comes after.
    bytes.resize(std::size_t(std::max<qint64>(file.size(), 0)));
    const qint64 lidos = bytes.size() == 0 ? 0 : file.read(bytes.data(), qint64(bytes.size()));
    if (lidos < 0)
        falhaLeitura();
    bytes.resize(std::size_t(lidos));
    const QByteArray resto = file.readAll();
    if (file.error() != QFileDevice::NoError)
        falhaLeitura();
    bytes.append(resto.constData(), std::size_t(resto.size()));
    bytes.resize(std::size_t(std::find(bytes.data(), bytes.data() + bytes.size(), '\x1A') - bytes.data()));

    const auto tamanho = qsizetype(bytes.size());
    std::vector<TextSpan> trechos;
    if (soAscii(bytes.data(), tamanho)) {
        arquivo->ascii = true;
        trechos = lineSpans(QLatin1StringView(bytes.data(), tamanho));
    } else {
        arquivo->texto = decodifica(QByteArray::fromRawData(bytes.data(), tamanho));
        LargeArray<char>().swap(bytes);
        trechos = lineSpans(QStringView(arquivo->texto));
    }
    const std::shared_ptr<const Linha::Arquivo> texto = std::move(arquivo);
    std::vector<Linha> linhas;
    linhas.reserve(trechos.size());
    int numero = 0;
    for (const TextSpan& t : trechos)
        linhas.emplace_back(texto, t.start, int(t.size), ++numero);
    return linhas;
}

void reiniciaRetorno(TQuery& Q_Retorno)
{
    Q_Retorno.Close();
    Q_Retorno.Open();
    while (!Q_Retorno.IsEmpty())
        Q_Retorno.Delete();
}

void executaLeitura(TF_Processar_Retorno& form, const std::function<void(Leitura&)>& corpo)
{
    executaLeitura(form, toQDate(Date()).year(), corpo);
}

void executaLeitura(TF_Processar_Retorno& form, int anoReferencia, const std::function<void(Leitura&)>& corpo)
{
    reiniciaRetorno(form.Q_Retorno);
    const QString caminho = form.Edit2 ? form.Edit2->text() : QString();
    std::vector<Linha> linhas = leLinhas(caminho);
    // A file's rows are at most its lines: the result grows once, not by
    // moving every row read so far each time it doubles.
    form.Q_Retorno.ReserveRows(int(linhas.size()));
    Leitura leitura(form, std::move(linhas), anoReferencia);
    form.repaint();
    // The form's grid reads the result once it is whole, not once for each
    // of a large file's rows as they are appended.
    struct Silencio {
        TQuery& q;
        explicit Silencio(TQuery& q_) : q(q_) { q.DisableControls(); }
        ~Silencio() { q.EnableControls(); }
        Silencio(const Silencio&) = delete;
        Silencio& operator=(const Silencio&) = delete;
    };
    {
        const Silencio silencio(form.Q_Retorno);
        try {
            if (!ultimaLinha(leitura.linhas()))
                leitura.recusaIncompleto(QStringLiteral("o arquivo está vazio"));
            corpo(leitura);
        } catch (...) {
            // The host applies whatever Q_Retorno holds: after a bad record it
            // must hold nothing, not the records before it, and there is
            // nothing to process.
            form.Q_Retorno.Cancel();
            reiniciaRetorno(form.Q_Retorno);
            leitura.processa(false);
            throw;
        }
    }
    form.Q_Retorno.First();
    if (!leitura.naoEncontrados().isEmpty())
        MessageDlg(QStringLiteral("Atenção! Registros do retorno sem pagamento a retornar no sistema, que não serão "
                                  "processados: ")
                       + leitura.naoEncontrados().join(QStringLiteral(", ")) + u'.',
                   mtWarning, {mbOK});
}

}  // namespace zelva::retorno
