/*
 * Writes the rows of an open query to a text file, pairing the n-th column with the n-th format of
 * the layout. gravarArquivoLayout loads the formats, walks the rows and picks a path for each cell
 * by column type, layout type and column name. Numbers and times go to FormatacaoMascara, which
 * has the database apply the mask and remembers the answer. The column in hand is noted in one
 * static string, so a caller that catches an exception can still tell where the run stopped.
 */
#include "edoc/server/ArquivoLayout.h"

#include <QFile>

#include "frame/layout/TextoLayout.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"

namespace zelva::edoc {
namespace {

bool colunaNumerica(TField& campo)
{
    return campo.DataType() == TFieldType::Float || campo.DataType() == TFieldType::Integer;
}

bool comecaCom(const QString& texto, QStringView inicio) { return texto.startsWith(inicio); }

// A null QChar stands for no separator; for type "F" gravarArquivoLayout never appends it.
QChar separadorDoTipo(const QString& tipo)
{
    if (tipo == u"P")
        return u';';
    if (tipo == u"I")
        return u'|';
    if (tipo == u"T")
        return u',';
    return QChar();
}

// A text column read as a number where its format is a number mask: null
// counts as 0, a decimal comma as a point.
QVariant numeroDoTexto(TField& campo)
{
    if (campo.IsNull() || campo.AsString().trimmed().isEmpty())
        return 0.0;
    bool ok = false;
    // "12,5" is read as 12.5, while "1.234,5" becomes "1.234.5" and is refused below.
    const double v = campo.AsString().trimmed().replace(u',', u'.').toDouble(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' não é um valor numérico válido").arg(campo.AsString()));
    return v;
}

// What a text becomes when it reads as a date, else when the mask applies.
QString depoisDoValor(const QString& texto, const QString& formato, bool textoFixo, bool mascara)
{
    // The date test comes first and ignores mascara, so a text that reads as a date is rewritten
    // in every layout type.
    if (const auto data = layout::lerDataTexto(texto))
        return layout::formatarDataHora(formato, *data);
    if (mascara && formato.contains(u'9') && !textoFixo)
        return layout::aplicarMascaraTexto(formato, texto);
    return texto;
}

}  // namespace

// The reference leads to one string for the whole process, which keeps its last value after a file
// is done.
QString& vCampoLayoutAtual()
{
    static QString campo;
    return campo;
}

FormatacaoMascara::FormatacaoMascara()
    : m_data(std::make_unique<TQuery>(QStringLiteral("Data_Base"))),
      m_numero(std::make_unique<TQuery>(QStringLiteral("Data_Base")))
{
    m_data->SQL.Add(QStringLiteral("SELECT TO_CHAR(TO_DATE(:VALOR,'DD/MM/YYYY HH24:MI:SS'), :MASCARA) FROM DUAL"));
    // For 12.5 under "9990.00" TO_CHAR gives "12.50", LPAD widens it to the mask's 7 characters
    // and TRIM takes the blanks off again.
    m_numero->SQL.Add(
        QStringLiteral("SELECT TRIM(LPAD(TO_CHAR(:VALOR,'FM'||:MASCARA),LENGTH(TO_CHAR(:MASCARA)))) FROM DUAL"));
}

FormatacaoMascara::~FormatacaoMascara() = default;

QString FormatacaoMascara::data(const QString& valor, const QString& mascara)
{
    // The separator keeps keys apart: mask "0" with value "01" and mask "00" with value "1" would
    // otherwise both give "001".
    const QString chave = mascara + u'\x1f' + valor;
    if (const auto feito = m_datas.constFind(chave); feito != m_datas.cend())
        return *feito;
    m_data->Close();
    m_data->ParamByName(QStringLiteral("VALOR")).SetAsString(valor);
    m_data->ParamByName(QStringLiteral("MASCARA")).SetAsString(QString(mascara).replace(u',', u'.'));
    m_data->Open();
    return *m_datas.insert(chave, m_data->Fields(0).AsString());
}

QString FormatacaoMascara::numero(const QString& mascara, const QVariant& valor)
{
    // 17 significant digits tell any two different doubles apart, so they can't share a cached
    // text. A null is stored under the mask alone.
    const QString chave = valor.isNull() ? mascara : mascara + u'\x1f' + QString::number(valor.toDouble(), 'g', 17);
    if (const auto feito = m_numeros.constFind(chave); feito != m_numeros.cend())
        return *feito;
    // 12.5 under "990,00" is asked as "990.00", and the "12.50" that comes back is returned as
    // "12,50".
    const bool virgula = mascara.contains(u',');
    m_numero->Close();
    if (valor.isNull())
        m_numero->ParamByName(QStringLiteral("VALOR")).SetNull();
    else
        m_numero->ParamByName(QStringLiteral("VALOR")).SetValue(valor);
    // The SQL puts its own FM in front of the mask, so one already there is taken out.
    m_numero->ParamByName(QStringLiteral("MASCARA"))
        .SetAsString(QString(mascara).replace(u',', u'.').remove(QStringLiteral("FM")));
    m_numero->Open();
    QString texto = m_numero->Fields(0).AsString();
    return *m_numeros.insert(chave, virgula ? texto.replace(u'.', u',') : texto);
}

// The object and its cache last for this one call; a loop should keep a FormatacaoMascara of its
// own.
QString formatarDataMascara(const QString& valor, const QString& mascara)
{
    return FormatacaoMascara().data(valor, mascara);
}

QString formatarNumeroMascara(const QString& mascara, const QVariant& valor)
{
    return FormatacaoMascara().numero(mascara, valor);
}

std::vector<QString> formatosLayout(double id_layout)
{
    // The fields in the order the query's columns were built in: the n-th
    // column takes the n-th field's format.
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SELECT C.CAMPO, C.FORMATO, C.ORDEM, D.DESCRICAO, D.PERMITE_EDICAO"));
    q.SQL.Add(QStringLiteral("  FROM ZELVA_VEN.LAYOUT_EXP_REC_CAMPOS C, ZELVA_VEN.V_EXP_EXPEDICAO_CAMPOS_DISP D"));
    q.SQL.Add(QStringLiteral(" WHERE C.ID_LAYOUT_ARQUIVO_EXP_REC = :ID_LAYOUT"));
    // A layout field that the view lacks gives no row here, so the exported query must leave it
    // out too or the later formats shift.
    q.SQL.Add(QStringLiteral("   AND D.CAMPO = C.CAMPO"));
    q.SQL.Add(QStringLiteral(" ORDER BY C.ORDEM"));
    q.ParamByName(QStringLiteral("ID_LAYOUT")).SetAsFloat(id_layout);
    q.Open();
    std::vector<QString> formatos;
    for (; !q.Eof(); q.Next())
        formatos.push_back(q.FieldByName(QStringLiteral("FORMATO")).AsString());
    return formatos;
}

void gravarArquivoLayout(TQuery& query, const QString& tipo, double id_layout, const QString& arquivo)
{
    // Loaded before the file is opened, so a failure here leaves an existing file untouched.
    const std::vector<QString> formatos = formatosLayout(id_layout);
    const QChar separador = separadorDoTipo(tipo);
    const bool fixo = tipo == u"F";
    QFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Exception(QStringLiteral("Não foi possível criar o arquivo %1: %2").arg(arquivo, saida.errorString()));
    FormatacaoMascara formatacao;
    QString linha;
    for (; !query.Eof(); query.Next()) {
        linha.clear();
        for (int n = 0; n < query.FieldCount(); ++n) {
            TField& campo = query.Fields(n);
            const QString nome = campo.FieldName();
            // Set before any formatting, so that an exception names this column.
            vCampoLayoutAtual() = QString::number(n + 1) + QStringLiteral(" - ") + nome;
            const QString formato = std::size_t(n) < formatos.size() ? formatos[std::size_t(n)] : QString();
            const bool textoFixo = comecaCom(nome, u"Texto Fixo");
            const bool hora = nome.contains(QStringLiteral("HORA"), Qt::CaseInsensitive);
            QString valor;
            if (colunaNumerica(campo)) {
                valor = campo.IsNull() && formato.startsWith(u'9') ? QStringLiteral(" ")
                                                                   : formatacao.numero(formato, campo.Value());
            } else if (fixo || (n == 0 && separador != u',')) {
                // Type "F" brings all its text columns here, the ";" and "|" types only their
                // first. A "Data" column stays as it is until depoisDoValor applies the date
                // format.
                if (textoFixo)
                    valor = formato;
                else if (comecaCom(nome, u"Data"))
                    valor = campo.AsString();
                else if (hora)
                    valor = formatacao.data(campo.AsString(), formato);
                else if (formato.startsWith(u'0') || formato.startsWith(u'9'))
                    valor = formatacao.numero(formato, numeroDoTexto(campo));
                else
                    valor = layout::completarTextoLayout(formato, campo.AsString());
                valor = depoisDoValor(valor, formato, textoFixo, true);
            } else {
                if (textoFixo)
                    valor = separador == u',' ? formato : QString(formato).replace(separador, u' ');
                else if (hora)
                    valor = formatacao.data(campo.AsString(), formato);
                else if (comecaCom(nome, u"Zeros"))
                    valor = formato;
                else
                    valor = campo.AsString().replace(u',', u'.');
                valor = depoisDoValor(valor, formato, textoFixo, separador != u',');
            }
            if (!fixo) {
                // Trimming also turns the single blank of a null number into an empty column.
                valor = valor.trimmed();
                if (n > 0) {
                    if (separador == u',')
                        valor.replace(u',', u'.');
                    linha += separador;
                }
            }
            linha += valor;
        }
        linha += u'\n';
        // Accented letters take more than one byte in UTF-8, so the result of write is compared
        // with the byte count and not with the length of the text.
        const QByteArray bytes = linha.toUtf8();
        if (saida.write(bytes) != bytes.size())
            throw Exception(
                QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(arquivo, saida.errorString()));
    }
    // QFile buffers its writes, so a full disk may show only here; the destructor would close the
    // file without raising anything.
    if (!saida.flush())
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(arquivo, saida.errorString()));
}

}  // namespace zelva::edoc
