#include "bankfiles/return/ReturnFrame.h"

#include <cstring>

#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QStringDecoder>
#include <QLabel>
#include <QToolButton>

#include "bankfiles/records/RemittanceFile.h"
#include "host/interface/U_Processar_Retorno.h"
#include "platform/core/Ansi.h"
#include "platform/database/Query.h"
#include "platform/ui/Dialogs.h"

namespace zelva::retorno {
namespace {

QString posicoes(const CampoLeiaute& c)
{
    return c.de == c.ate ? QStringLiteral("posição %1").arg(c.de) : QStringLiteral("posições %1-%2").arg(c.de).arg(c.ate);
}

bool soDigitos(const QString& t)
{
    for (const QChar ch : t)
        if (ch.unicode() < u'0' || ch.unicode() > u'9')
            return false;
    return true;
}

// Leading zeros are the fields' filling: a 20-digit "seu número" of zeros
// and a small item number is that number.
std::optional<std::int64_t> digitos(const QString& t)
{
    if (t.isEmpty() || !soDigitos(t))
        return std::nullopt;
    qsizetype primeiro = 0;
    while (primeiro < t.size() - 1 && t[primeiro] == u'0')
        ++primeiro;
    if (t.size() - primeiro > 18)
        return std::nullopt;
    std::int64_t n = 0;
    for (qsizetype i = primeiro; i < t.size(); ++i)
        n = n * 10 + (t[i].unicode() - u'0');
    return n;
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

[[noreturn]] void grandeDemais(const Linha& l, const CampoLeiaute& c)
{
    l.falha(c, QLatin1Char('"') + l.campoBruto(c) + QStringLiteral("\" é um valor grande demais"));
}

// The cents a field gave, refused rather than wrapped when an amount cannot
// hold them.
Currency emValor(const Linha& l, const CampoLeiaute& c, std::int64_t centavos)
{
    if (!Currency::fitsCents(centavos))
        grandeDemais(l, c);
    return Currency::fromCents(centavos);
}

}  // namespace

// --- Linha ----------------------------------------------------------------------

QString Linha::campoBruto(const CampoLeiaute& c) const
{
    const int largura = c.ate - c.de + 1;
    return m_texto.mid(c.de - 1, largura).leftJustified(largura, u' ');
}

QString Linha::campo(const CampoLeiaute& c) const
{
    return m_texto.mid(c.de - 1, c.ate - c.de + 1).trimmed();
}

void Linha::falha(const CampoLeiaute& c, const QString& porque) const
{
    throw ERetornoInvalido(QStringLiteral("Linha %1, %2 (%3): %4")
                               .arg(m_numero)
                               .arg(QString::fromUtf8(c.nome), posicoes(c), porque));
}

void Linha::falha(const QString& porque) const
{
    throw ERetornoInvalido(QStringLiteral("Linha %1: %2").arg(m_numero).arg(porque));
}

// --- conversions --------------------------------------------------------------

std::int64_t numero(const Linha& l, const CampoLeiaute& c)
{
    const QString bruto = l.campoBruto(c);
    const auto n = digitos(bruto.trimmed());
    if (!n)
        l.falha(c, QLatin1Char('"') + bruto + QStringLiteral("\" não é numérico"));
    return *n;
}

std::optional<std::int64_t> numeroSeHouver(const Linha& l, const CampoLeiaute& c)
{
    if (l.campo(c).isEmpty())
        return std::nullopt;
    return numero(l, c);
}

std::optional<std::int64_t> chave(const QString& texto)
{
    return digitos(texto.trimmed());
}

Currency valor(const Linha& l, const CampoLeiaute& c)
{
    return emValor(l, c, numero(l, c));
}

Currency valorVirgula(const Linha& l, const CampoLeiaute& inteiro, const CampoLeiaute& centavos)
{
    const std::int64_t reais = numero(l, inteiro);
    const QString cents = l.campoBruto(centavos);
    if (cents.size() != 2 || !soDigitos(cents))
        l.falha(centavos, QLatin1Char('"') + cents + QStringLiteral("\" não são dois dígitos de centavos"));
    // Bounded first, so that joining the cents cannot wrap.
    if (reais > INT64_MAX / 100 / 100)
        grandeDemais(l, inteiro);
    return emValor(l, inteiro, reais * 100 + cents.toInt());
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

// Blank or all zeros: the bank's "no date".
bool semData(const QString& t)
{
    return t.isEmpty() || t == QString(t.size(), u'0');
}

enum class Data { Nenhuma, Valida, NaoEData, DiaInexistente };

// The field as a date: nothing without one, else a real day or why it is
// none.
Data leData(const QString& t, FormatoData formato, int anoReferencia, TDateTime& valor)
{
    if (semData(t))
        return Data::Nenhuma;
    const bool longo = formato == FormatoData::DDMMAAAA || formato == FormatoData::AAAAMMDD;
    if (t.size() != (longo ? 8 : 6) || !soDigitos(t))
        return Data::NaoEData;
    int dia = 0, mes = 0, ano = 0;
    switch (formato) {
    case FormatoData::DDMMAAAA:
        dia = t.mid(0, 2).toInt(), mes = t.mid(2, 2).toInt(), ano = t.mid(4, 4).toInt();
        break;
    case FormatoData::AAAAMMDD:
        ano = t.mid(0, 4).toInt(), mes = t.mid(4, 2).toInt(), dia = t.mid(6, 2).toInt();
        break;
    case FormatoData::DDMMAA:
        dia = t.mid(0, 2).toInt(), mes = t.mid(2, 2).toInt(), ano = anoJanela(t.mid(4, 2).toInt(), anoReferencia);
        break;
    case FormatoData::AAMMDD:
        ano = anoJanela(t.mid(0, 2).toInt(), anoReferencia), mes = t.mid(2, 2).toInt(), dia = t.mid(4, 2).toInt();
        break;
    case FormatoData::DDMMAA20:
        dia = t.mid(0, 2).toInt(), mes = t.mid(2, 2).toInt(), ano = 2000 + t.mid(4, 2).toInt();
        break;
    }
    if (ano < 1 || !QDate::isValid(ano, mes, dia))
        return Data::DiaInexistente;
    valor = EncodeDate(ano, mes, dia);
    return Data::Valida;
}

}  // namespace

bool dataZerada(const Linha& l, const CampoLeiaute& c)
{
    return semData(l.campo(c));
}

std::optional<TDateTime> data(const Linha& l, const CampoLeiaute& c, FormatoData formato, int anoReferencia)
{
    TDateTime valor = 0;
    const Data lida = leData(l.campo(c), formato, anoReferencia, valor);
    if (lida == Data::Nenhuma)
        return std::nullopt;
    if (lida == Data::Valida)
        return valor;
    l.falha(c, QLatin1Char('"') + l.campoBruto(c)
                   + (lida == Data::NaoEData ? QStringLiteral("\" não é uma data")
                                             : QStringLiteral("\" não é uma data válida")));
}

std::optional<TDateTime> dataVencimento(const Linha& l, const CampoLeiaute& c, FormatoData formato, int anoReferencia)
{
    TDateTime valor = 0;
    if (leData(l.campo(c), formato, anoReferencia, valor) == Data::Valida)
        return valor;
    return std::nullopt;
}

void exigeHeaderArquivo(const Linha& cabecalho, const CampoLeiaute& tipoRegistro)
{
    if (cabecalho.campo(tipoRegistro) != QLatin1String("0"))
        cabecalho.falha(tipoRegistro, QStringLiteral("a primeira linha não é o header do arquivo (registro 0)"));
}

// --- Localizador --------------------------------------------------------------

struct Localizador::Impl {
    TQuery titulo;
    TQuery transferencia;
    TQuery rastreamento;
};

namespace {

// Runs a look-up; a failure of the database names the record and the key,
// since the reading cannot tell the record apart from a missing one.
template <typename Bind>
bool localiza(TQuery& q, const Linha& l, const QString& oque, const QString& chaveTexto, Bind bind)
{
    try {
        q.Close();
        bind(q);
        q.Open();
        return !q.IsEmpty();
    } catch (const EDatabaseError& e) {
        throw EDatabaseError(QStringLiteral("Linha %1: a consulta %2 %3 falhou: %4")
                                 .arg(l.numero())
                                 .arg(oque, chaveTexto, e.Message()));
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
    if (!localiza(q, l, QStringLiteral("do item"), QString::number(sequencial),
                  [&](TQuery& x) { x.ParamByName(QStringLiteral("sequencial")).SetAsInteger(sequencial); }))
        return std::nullopt;
    return ItemTitulo{q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsLargeInt(),
                      q.FieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")).AsLargeInt()};
}

std::optional<std::int64_t> Localizador::itemTransferencia(const Linha& l, std::int64_t sequencial)
{
    TQuery& q = d->transferencia;
    if (!localiza(q, l, QStringLiteral("da transferência"), QString::number(sequencial),
                  [&](TQuery& x) { x.ParamByName(QStringLiteral("sequencial")).SetAsInteger(sequencial); }))
        return std::nullopt;
    return sequencial;
}

std::optional<std::int64_t> Localizador::rastreamento(const Linha& l, const QString& codigo)
{
    TQuery& q = d->rastreamento;
    if (!localiza(q, l, QStringLiteral("do código de rastreamento"), QLatin1Char('"') + codigo + QLatin1Char('"'),
                  [&](TQuery& x) { x.ParamByName(QStringLiteral("codigo_rastreamento")).SetAsString(codigo); }))
        return std::nullopt;
    return q.FieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")).AsLargeInt();
}

// --- Resultado ----------------------------------------------------------------

void Resultado::nova(const Linha& l)
{
    m_linha = &l;
    m_q.Append();
}

namespace {

template <typename Set>
void escreve(TField& field, const Linha* l, const char* coluna, const CampoLeiaute* c, Set set)
{
    try {
        set(field);
    } catch (const EConvertError& e) {
        if (!l)
            throw;
        if (c)
            l->falha(*c, e.Message());
        l->falha(QString::fromLatin1(coluna) + QStringLiteral(": ") + e.Message());
    }
}

}  // namespace

void Resultado::texto(const char* nome, const QString& valor)
{
    escreve(coluna(nome), m_linha, nome, nullptr, [&](TField& f) { f.SetAsString(valor); });
}

void Resultado::campo(const char* nome, const CampoLeiaute& c)
{
    const QString valor = m_linha->campo(c);
    escreve(coluna(nome), m_linha, nome, &c, [&](TField& f) { f.SetAsString(valor); });
}

void Resultado::inteiro(const char* nome, std::int64_t valor)
{
    escreve(coluna(nome), m_linha, nome, nullptr, [&](TField& f) { f.SetAsInteger(valor); });
}

void Resultado::valor(const char* nome, Currency valor)
{
    escreve(coluna(nome), m_linha, nome, nullptr, [&](TField& f) { f.SetAsCurrency(valor); });
}

void Resultado::data(const char* nome, std::optional<TDateTime> valor)
{
    escreve(coluna(nome), m_linha, nome, nullptr, [&](TField& f) {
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

TField& Resultado::coluna(const char* nome)
{
    for (const auto& [n, f] : m_colunas)
        if (n == nome || std::strcmp(n, nome) == 0)
            return *f;
    TField& f = m_q.FieldByName(QString::fromLatin1(nome));
    m_colunas.emplace_back(nome, &f);
    return f;
}

void Resultado::grava()
{
    m_q.Post();
    ++m_gravadas;
    m_linha = nullptr;
}

// --- Leitura ------------------------------------------------------------------

Leitura::Leitura(TF_Processar_Retorno& form, std::vector<Linha> linhas, int anoReferencia)
    : m_form(form), m_linhas(std::move(linhas)), m_anoReferencia(anoReferencia), m_resultado(form.Q_Retorno)
{
}

void Leitura::confereTamanho(int tamanhoRegistro) const
{
    for (const Linha& l : m_linhas)
        if (l.tamanho() > tamanhoRegistro)
            l.falha(QStringLiteral("a linha tem %1 posições, mais que as %2 do registro")
                        .arg(l.tamanho())
                        .arg(tamanhoRegistro));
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

// --- the reading --------------------------------------------------------------

std::vector<Linha> leLinhas(const QString& caminho)
{
    QFile file(caminho);
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Não foi possível abrir o arquivo de retorno \"%1\": %2").arg(caminho, file.errorString()));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EInOutError(QStringLiteral("Não foi possível ler o arquivo de retorno \"%1\": %2").arg(caminho, file.errorString()));
    if (const auto eof = bytes.indexOf('\x1A'); eof >= 0)
        bytes.truncate(eof);

    const QStringList textos = splitLines(decodifica(bytes));
    std::vector<Linha> linhas;
    linhas.reserve(std::size_t(textos.size()));
    int numero = 0;
    for (const QString& texto : textos)
        linhas.emplace_back(texto, ++numero);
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
    Leitura leitura(form, leLinhas(caminho), anoReferencia);
    form.repaint();
    try {
        corpo(leitura);
    } catch (...) {
        // The host applies whatever Q_Retorno holds: after a bad record it
        // must hold nothing, not the records before it.
        form.Q_Retorno.Cancel();
        reiniciaRetorno(form.Q_Retorno);
        throw;
    }
    form.Q_Retorno.First();
}

}  // namespace zelva::retorno
