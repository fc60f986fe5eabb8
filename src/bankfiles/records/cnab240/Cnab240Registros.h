#pragma once

#include <cstdint>
#include <optional>

#include <QString>

#include "bankfiles/records/FonteCampos.h"
#include "frame/layout/Record.h"
#include "platform/core/DateTime.h"

// The records of the CNAB 240 payment files, each written once: file header,
// lote header, the detail segments (A, B, J, J-52, O, W, N), lote trailer and
// file trailer. Each builder takes the paying account's row (Q_Parametro),
// the item's row (Q_Arquivo) and the values of the run, and gives the
// record without its line end. What a bank writes differently (its name, its
// versions) comes in as a value, so the bank writers of the same layout
// build on these.
namespace zelva::cnab240 {

using remessa::FonteCampos;

// The file header's values that are not columns of the paying account.
struct HeaderArquivo {
    QString codigoBanco;      // 1-3
    QString nomeBanco;        // 103-132, first 30, upper, no accents
    QString numeroPagamento;  // 158-163, not cut
    QString versaoLeiaute;    // 164-166, not cut
    QString densidade;        // 167-171, not cut
    bool pix = false;         // 172-191: "PIX" for a PIX batch
    TDateTime gravacao = 0;   // date and time of writing
    // 33-52, for a bank that builds its agreement code from the account;
    // without it, the account's CODIGO_CONVENIO_PAGAMENTO.
    std::optional<QString> convenio;
};

// A lote as its header and trailer name it.
struct Lote {
    QString codigoBanco;    // 1-3
    int numero = 0;         // 4-7
    QString finalidadeDoc;  // 10-11, the service type
    QString modalidade;     // 12-13, the forma de lançamento
    QString versao;         // 14-16
    // 223-224 "01" (debit to the account) for the credit and PIX
    // modalities; blanks for the others.
    bool formaDebito = false;
    // The agreement code as the file header's, for a bank whose lote
    // header carries it whole; without it, the first 9 of the account's
    // CODIGO_CONVENIO_PAGAMENTO.
    std::optional<QString> convenio;
};

// Positions 1-13 of a detail record, and the batch's payment date that
// several segments carry.
struct Detalhe {
    QString codigoBanco;
    int lote = 0;
    int sequencia = 0;  // the record's number within the lote, from 1
    QString modalidade;
    TDateTime dataPagamento = 0;
};

// An item's amounts in cents.
struct ValoresItem {
    std::int64_t bruto = 0;       // VALOR_BRUTO, the amount paid
    std::int64_t acrescimos = 0;  // interest, fine and charges
    std::int64_t deducoes = 0;    // discount and rebate
    // Segment J's nominal amount.
    [[nodiscard]] std::int64_t nominal() const { return bruto - acrescimos + deducoes; }
};

// A detail record of the item with positions 1-13 filled (bank, lote,
// record number), on any bank's table; its messages name the item and the
// segment.
[[nodiscard]] layout::Record RegistroInicioDetalhe(const layout::RecordKind& kind, const Detalhe& d,
                                                   const FonteCampos& item);

// Additions and deductions of an item. A transfer (TIPO "T") has none. The
// discounts count when their date is on or after the payment date; the
// daily discount runs from the payment date to the due date, the days for
// which the payee gives it.
[[nodiscard]] ValoresItem ValoresItemCNAB240(const FonteCampos& item, TDateTime dataPagamento);

// The 44 positions of segment J. With VALOR_DOCUMENTO the bar code is the
// item's own parts; without it, it is rebuilt from the bank, the due-date
// factor of DATA_VENCIMENTO_ORIGINAL, VALOR_BRUTO and the free field, and
// its general check digit is worked out again. The factor follows the
// bank's restarts at 1000 (2025-02-22, then every 9,000 days); a due date
// missing or before the factor's base raises, since no bar code can carry it.
[[nodiscard]] QString CodigoBarrasSegmentoJ(const FonteCampos& item);
// The same, the factor of a rebuilt bar code taken from the due date given
// (the one a bank's layout takes it from).
[[nodiscard]] QString CodigoBarrasSegmentoJ(const FonteCampos& item, TDateTime vencimento);

// DARF Simples: VALOR_BRUTO over the accumulated gross revenue, as a
// percentage with two decimals in whole digits, halves to even. Nothing
// when the revenue is 0.
[[nodiscard]] std::optional<std::int64_t> PercentualReceitaBruta(std::int64_t brutoCentavos,
                                                                 std::int64_t receitaCentavos);

[[nodiscard]] QString RegistroHeaderArquivo(const FonteCampos& parametro, const HeaderArquivo& h);
// Filled on a bank's variant of the file header's table, for the bank
// writer to set what it writes otherwise before taking the text.
[[nodiscard]] layout::Record RegistroHeaderArquivo(const layout::RecordKind& kind, const FonteCampos& parametro,
                                                   const HeaderArquivo& h);
[[nodiscard]] QString RegistroHeaderLote(const FonteCampos& parametro, const Lote& lote);
// On a bank's variant of the lote header's table.
[[nodiscard]] QString RegistroHeaderLote(const layout::RecordKind& kind, const FonteCampos& parametro,
                                         const Lote& lote);
// The company's address in the lote header of any bank's table: street
// (143-172), city, postal code and state (193-222), from the paying account.
void EnderecoEmpresa(layout::Record& r, const FonteCampos& parametro);

// PIX by key (45) and by QR code (47).
[[nodiscard]] bool LotePix(const QString& modalidade);

// Credit in account, DOC/TED (modalities 01, 03, 05, 41, 43).
[[nodiscard]] QString SegmentoA(const Detalhe& d, const FonteCampos& item, const ValoresItem& v);
[[nodiscard]] QString SegmentoB(const Detalhe& d, const FonteCampos& item, const ValoresItem& v);
// The same records filled on a bank's variant of their table, for the bank
// writer to set what it writes otherwise before taking the text.
[[nodiscard]] layout::Record RegistroSegmentoA(const layout::RecordKind& kind, const Detalhe& d,
                                               const FonteCampos& item, const ValoresItem& v);
[[nodiscard]] layout::Record RegistroSegmentoB(const layout::RecordKind& kind, const Detalhe& d,
                                               const FonteCampos& item, const ValoresItem& v);
// Segment B of a PIX lote: the key's kind, the PIX information and the key.
[[nodiscard]] QString SegmentoBPix(const Detalhe& d, const FonteCampos& item);
// Boletos (30, 31); in a PIX lote, J carries 44 zeros and J-52 the QR
// code and the key in place of the drawer.
[[nodiscard]] QString SegmentoJ(const Detalhe& d, const FonteCampos& item, const ValoresItem& v);
[[nodiscard]] QString SegmentoJ52(const Detalhe& d, const FonteCampos& item);
// J on a bank's variant of its table, with the bar code the bank builds.
[[nodiscard]] layout::Record RegistroSegmentoJ(const layout::RecordKind& kind, const Detalhe& d,
                                               const FonteCampos& item, const ValoresItem& v,
                                               const QString& codigoBarras);
// Bills with a bar code (11), and the FGTS seal after them. Segment W's
// positions 1-3 are the batch's bank (Q_Pagamento), first 3.
[[nodiscard]] QString SegmentoO(const Detalhe& d, const FonteCampos& item);
[[nodiscard]] QString SegmentoW(const Detalhe& d, const FonteCampos& item);
[[nodiscard]] layout::Record RegistroSegmentoO(const layout::RecordKind& kind, const Detalhe& d,
                                               const FonteCampos& item);
// Bradesco's W: the revenue, the contributor and the FGTS identifier too.
[[nodiscard]] QString SegmentoWBradesco(const Detalhe& d, const FonteCampos& item);
// Taxes without a bar code (16 DARF, 17 GPS, 18 DARF Simples, 21 DARJ,
// 22-24 GARE). A DARF
// Simples whose gross revenue is 0 is refused before writing; here it
// writes no percentage.
[[nodiscard]] QString SegmentoN(const Detalhe& d, const FonteCampos& item);
// On the table the caller chose for the lote's modality.
[[nodiscard]] layout::Record RegistroSegmentoN(const layout::RecordKind& kind, const Detalhe& d,
                                               const FonteCampos& item);
// Segment N up to the tax's own fields, on a table built on
// leiaute::campos::inicioN: the item, the payment and the taxpayer, and the
// tax's identifier (the lote's modality) but for the DARJ (21).
[[nodiscard]] layout::Record RegistroInicioSegmentoN(const layout::RecordKind& kind, const Detalhe& d,
                                                     const FonteCampos& item);

[[nodiscard]] QString RegistroTrailerLote(const QString& codigoBanco, int numeroLote, int quantidadeRegistros,
                                          std::int64_t valorCentavos);
// On a bank's variant of the lote trailer's table.
[[nodiscard]] layout::Record RegistroTrailerLote(const layout::RecordKind& kind, const QString& codigoBanco,
                                                 int numeroLote, int quantidadeRegistros, std::int64_t valorCentavos);
[[nodiscard]] QString RegistroTrailerArquivo(const QString& codigoBanco, int quantidadeLotes,
                                             int quantidadeRegistros);

}  // namespace zelva::cnab240
