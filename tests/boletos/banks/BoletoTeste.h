#pragma once

#include <ostream>

#include <QDate>
#include <QString>

#include "boletos/engine/zbBancoRegras.h"
#include "boletos/engine/zbTitulo.h"
#include "support/QtPrinters.h"

// A boleto described by the fields the bank rules read, so that a table row
// names exactly what it sets (designated initializers, in this order) and a
// failing row prints it back.
namespace zelva::boletos::teste {

struct Entrada {
    const char* banco = "";
    const char* nossoNumero = "";
    const char* carteira = "";
    const char* agencia = "";
    const char* digitoAgencia = "";
    const char* postoAgencia = "";
    const char* conta = "";
    const char* digitoConta = "";
    const char* codigoCedente = "";
    const char* digitoCedente = "";
    const char* convenio = "";
    const char* codigoEmpresaBanco = "";
    const char* correspondente = "";
    const char* agenciaCorrespondente = "";
    const char* tipoConta = "";
    const char* usoBanco = "";
    const char* tipoContrato = "";
    const char* numeroContrato = "";
    const char* digitoContrato = "";
    int imprimirDigito = 0;
    int regraPadrao = 0;
    int cobrancaRegistrada = 1;
    const char* dataJuliana = "";
    const char* parcela = "";
    bool cedente7 = false;
    TEspecieDocumento especie = edRecibo;
    const char* vencimento = "2025-03-01";  // ISO, "" for none
    const char* documento = "2025-02-10";
};

[[nodiscard]] TzbTitulo titulo(const Entrada& e);
[[nodiscard]] QString descreve(const Entrada& e);

// The bank's row of the table, by the code the boleto's own operations use.
[[nodiscard]] const TzbBancoRegras& regras(const TzbTitulo& t);

struct Impressos {
    QString agenciaCodigoCedente, nossoNumero, carteira, especieDocumento, usoBanco;
};
// FormatarBoleto over the layout fill's defaults.
[[nodiscard]] Impressos formatarBoleto(const TzbTitulo& t);

}  // namespace zelva::boletos::teste
