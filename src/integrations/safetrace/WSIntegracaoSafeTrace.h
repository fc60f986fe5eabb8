#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "platform/core/Decimal.h"

namespace zelva::safetrace {

// The Safe Trace traceability document: an order (pedido) lists each box
// shipped for it (caixa) and each carcass quarter that went into the
// boxes' production (entrada). Fields are written in their declaration
// order; a list left unset (entradas of an order without boxes) is not
// written at all.

struct loteDesossa {
    QString inter;
};

struct caixa {
    std::int32_t codigoArquivo = 2;
    QString numeroPedido;
    std::int64_t codigoProduto = 0;
    QString nomeProduto;
    QString pesoLiquidoProduto;
    QString idCaixa;
    QString dataDesossa;
    loteDesossa lote;
    QString sifFrigorifico;
    QString numeroNota;
    QString palete;
    std::int64_t cnpjDestino = 0;
};

struct entrada {
    std::int32_t codigoArquivo = 1;
    QString numeroPedido;
    QString dataAbate;
    QString loteAbate;
    QString sequencialAbateLote;
    QString sexo;
    QString idBanda;
    std::int32_t qtdeDentes = 0;
    QString acabamento;
    QString pesoCarcacaQuente;
    QString dataDesossa;
    QString loteDesossa;
    QString nomeQuarto;
    QString sifFrigorifico;
    QString razaosocialFrigorifico;
    std::int64_t cnpjFrigorifico = 0;
    QString ufFrigorifico;
    QString municipioFrigorifico;
    QString nomePropriedade;
    QString razaoSocialPropriedade;
    std::int64_t cnpjPropriedade = 0;
    QString ufPropriedade;
    QString nirfPropriedade;
    QString municipioPropriedade;
    QString latitudePropriedade;
    QString longitudePropriedade;
    QString CAR;
    QString codPropriedade;
    QString nfPropriedade;
    QString GTA;
    QString sifDesossa;
};

struct pedido {
    QString tipoProteina;
    QString numeroPedido;
    QString emailRetorno;
    QString sifFrigorifico;
    QString siglaWebService = QStringLiteral("SAFETRACE");
    std::optional<std::vector<entrada>> entradas;
    std::optional<std::vector<caixa>> caixas;
};

struct romaneio {
    std::optional<std::vector<pedido>> pedidos;
};

// The text that is stored and sent: the XML declaration (version 1.0, no
// encoding) followed by a "pedidos" element holding the orders' "pedido"
// elements, or by the one order's "pedido" element.
[[nodiscard]] QString SerializaRomaneioSafeTrace(const romaneio& documento);
[[nodiscard]] QString SerializaRomaneioSafeTrace(const pedido& documento);

// A weight as the document writes it, Oracle's "9G990D000" with "." before
// the three decimals and "," between thousands, trimmed: 12.5 is "12.500",
// 1234.5 is "1,234.500"; a weight the model cannot hold (10,000 or more) is
// the model's overflow, ten "#".
[[nodiscard]] QString FormataPesoSafeTrace(const Decimal& peso);

// A 64-bit field's integer from the text read; a text that is not a whole
// number raises the conversion failure naming it.
[[nodiscard]] std::int64_t InteiroSafeTrace(const QString& texto);

}  // namespace zelva::safetrace
