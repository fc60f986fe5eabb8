#pragma once

#include <QString>
#include <QStringList>

#include "boletos/engine/zbTitulo.h"
#include "platform/core/DateTime.h"

// The collection files exchanged with a bank: a remittance written from
// boletos, a return read into boletos. The records are the bank's rules'.
namespace zelva::boletos {

enum TLayoutArquivo { laCNAB240, laCNAB400, laOutro };
enum TTipoMovimento { tmRemessa, tmRetorno, tmRemessaTeste, tmRetornoTeste, tmOutro };

class TzbCobranca {
public:
    QString NomeArquivo;
    int NumeroArquivo = 0;
    TDateTime DataArquivo = 0;  // with the time, which the CNAB 240 remittance writes
    TLayoutArquivo LayoutArquivo = laCNAB400;
    TTipoMovimento TipoMovimento = tmRetorno;
    TzbTituloList Titulos;

    // Writes NomeArquivo (Windows-1252, CR LF) from Titulos by the first
    // boleto's bank; true when the bank wrote the records.
    bool GerarRemessa();
    // Reads NomeArquivo into Titulos and the file fields; true when the bank
    // read the records.
    bool LerRetorno();
    // The same on lines in memory, without the file.
    bool GerarRemessa(QStringList& Remessa);
    bool LerRetorno(const QStringList& Retorno);

    // A plain-text account of the file fields and every boleto.
    [[nodiscard]] QStringList GerarRelatorio() const;
    [[nodiscard]] QStringList Relatorio() const { return GerarRelatorio(); }
};

}  // namespace zelva::boletos
