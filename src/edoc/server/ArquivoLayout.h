#pragma once

#include <memory>

#include <QHash>
#include <vector>

#include <QString>
#include <QVariant>

namespace zelva {
class TQuery;
}

// The export files of the layouts a company registers for invoiced notes
// ("Layout de Arquivo Expedição/Recepção"): the rows of a query whose
// columns follow the layout's fields, each value shaped by its field's
// format.
namespace zelva::edoc {

// The field being written ("3 - Peso Líquido"), for the caller's message
// when a write fails; empty before the first field.
QString& vCampoLayoutAtual();

// The database's date and number formatting with the layout's masks. A file
// repeats most of its values row after row (the note, the product, the
// weight of a standard box): each mask and value is asked of the database
// once per file.
class FormatacaoMascara {
public:
    FormatacaoMascara();
    ~FormatacaoMascara();
    FormatacaoMascara(const FormatacaoMascara&) = delete;
    FormatacaoMascara& operator=(const FormatacaoMascara&) = delete;

    // A text "dd/mm/aaaa hh:nn:ss" (the time may be left out) written with
    // an Oracle date model; a "," of the mask is read as ".".
    QString data(const QString& valor, const QString& mascara);
    // A number written with an Oracle number model of the mask's width, the
    // blanks around it trimmed. A mask with "," has its "." read and written
    // as ","; an "FM" of the mask is ignored. Null writes nothing.
    QString numero(const QString& mascara, const QVariant& valor);

private:
    std::unique_ptr<TQuery> m_data;
    std::unique_ptr<TQuery> m_numero;
    QHash<QString, QString> m_datas;
    QHash<QString, QString> m_numeros;
};

QString formatarDataMascara(const QString& valor, const QString& mascara);
QString formatarNumeroMascara(const QString& mascara, const QVariant& valor);

// The formats of a layout's fields by position (from 0), in their order.
std::vector<QString> formatosLayout(double id_layout);

// Writes (or overwrites) the file with one line per row of the query, from
// its current row to the end, in the layout's type: "F" without separator,
// "P" separated by ";", "I" by "|", "T" by ",". A file or formatting error
// raises, vCampoLayoutAtual() naming the field.
void gravarArquivoLayout(TQuery& query, const QString& tipo, double id_layout, const QString& arquivo);

}  // namespace zelva::edoc
