#pragma once

#include <QString>

#include "purchasing/NotaEntradaValidacao.h"

// The statements of the purchase notes that more than one dataset or unit
// runs ("/*PRG#6773*/", the browser's screen), each with the parameters it
// takes. A screen's own datasets keep theirs in its declaration.
namespace zelva {

// The note list: the notes of a book-date period (:DATA_INICIAL,
// :DATA_FINAL) of a company (:CODIGO_EMPRESA, 0 for every permitted one),
// or the one note :CHAVE (0 for every note), in the situations the three
// boxes ask for (:FECHADA, :CANCELADA, :DENEGADA, "S" or "N"), never an
// open one, one with divergences or one with warnings. Notes without a
// customer return come from the first branch, return notes from the second
// one. The browser's header (Q_Nota_Entrada) and its grid (qryGrid) read it
// alike.
extern const char* const kSqlListaNotasEntrada;

// Upd_Nota_Entrada's statement: the header written back by
// :OLD_SEQUENCIAL_NOTA_ENTRADA; empty amounts as 0, an empty CONFERIDA as
// 'N', a customer 0 as none, the carrier of a note of origin 'D' kept.
extern const char* const kSqlGravaNotaEntrada;

// The database's recomputation of a note from its items (:SEQUENCIAL_NOTA).
extern const char* const kSqlAtualizaNotaEntrada;

// The facts the header checks read of the database, each a statement of
// its own on "Data_Base"; what they read of the header editor is the
// caller's.
class FatosNotaEntradaBanco : public FatosNotaEntrada {
public:
    [[nodiscard]] std::optional<NotaTransmitida> NotaComNfe(double sequencial) override;
    [[nodiscard]] double FornecedorDoCnpj(const QString& cgc) override;
    [[nodiscard]] double ClienteDoCnpj(const QString& cgc) override;
    [[nodiscard]] bool OrdemEmitidaDepois(double sequencial, TDateTime emissao) override;
    [[nodiscard]] std::vector<PedidoDevolvido> PedidosDevolvidos(double sequencial) override;
    [[nodiscard]] bool ObjetoCustoDaConta(double contaContabil, double objetoCusto) override;
    [[nodiscard]] bool EmpenhoDaEmpresa(const QString& empenho, int empresa) override;
    [[nodiscard]] std::optional<std::pair<Categoria, Categoria>> Categorias(double nova, double antiga) override;
    [[nodiscard]] std::optional<int> CodigoOrgaoSefaz(const QString& uf) override;
    [[nodiscard]] QString CnpjEmpresa(int empresa) override;

protected:
    ~FatosNotaEntradaBanco() = default;
};

}  // namespace zelva
