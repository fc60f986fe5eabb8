#pragma once

#include <optional>
#include <vector>

#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/core/DateTime.h"
#include "receivables/settlement/BaixaValores.h"

// What the settlement screen and its dialogs write, on "Data_Base": the
// screen's work rows, and the receipts by invoice settlement, by bank
// movement and by pre-dated cheques made from them. The title's own
// settlement columns follow the receipts in the database.
namespace zelva {

// The code of a ledger account by its number, for an account of the company
// or of a company that has it among its branches (ZELVA_FIS.FILIAL); null
// for a number that is empty or 0, or that matches none.
[[nodiscard]] QVariant CodigoContaContabil(const QVariant& numero, int empresa);

// The company's receipt parameters, with the account numbers of its slots;
// nothing when the company has no parameters row.
[[nodiscard]] std::optional<ParametrosRecebimento> LeParametrosRecebimento(int empresa);

// The numbers of the titles in key 1 of the key list whose collection
// species may not be settled with the type, in key order.
[[nodiscard]] QStringList TitulosComEspecieProibida(int tipoBaixa);

// The current account a receipt of the type may go into, by its number:
// active, allowed to the type (PKG_TIPO_BAIXA.PERMISSAO_CONTA_CORRENTE)
// and, with UTILIZA_EMPRESA_LOCAL 1, of the local company or of a company
// that has it among its branches. Nothing when no account passes.
struct ContaRecebimento {
    double sequencial = 0;
    QString numero;
    QString nome;
    QString banco;
    QString nomeBanco;
    QString agencia;
    QString nomeAgencia;
};
[[nodiscard]] std::optional<ContaRecebimento> ContaCorrenteRecebimento(const QString& numero, int tipoBaixa,
                                                                       int empresaLocal);

// One work row as written: the title, the type, the day and the values with
// their account numbers, which go in as codes of the working company's
// accounts, each only when its amount is not 0.
struct LinhaTrabalho {
    double titulo = 0;
    int tipoBaixa = 0;
    TDateTime data = 0;
    ValoresRecebimento valores;
    QString observacao;
};

// The work rows of one settlement screen, in WORK_RECEBIMENTO under a key of
// the screen's own (drawn as it is made), so that screens of one user
// never see or wipe each other's rows. Its rows go when it goes.
class WorkRecebimento {
public:
    WorkRecebimento();
    ~WorkRecebimento();
    WorkRecebimento(const WorkRecebimento&) = delete;
    WorkRecebimento& operator=(const WorkRecebimento&) = delete;

    [[nodiscard]] double Id() const { return m_id; }
    void Limpa();
    void Insere(const LinhaTrabalho& linha, int empresa);
    // The rows of a run, written together.
    void Insere(const std::vector<LinhaTrabalho>& linhas, int empresa);
    // The title's row takes the line's values (the value dialog's save).
    void Altera(const LinhaTrabalho& linha, int empresa);
    void Exclui(double titulo);
    [[nodiscard]] int Quantidade() const;
    [[nodiscard]] Currency TotalLiquido() const;
    // The distinct customers of the rows' titles.
    [[nodiscard]] int Clientes() const;

private:
    double m_id = 0;
};

// Single-title settlement: the RECEBIMENTO_FATURA row of the title's work
// row, in a statement of its own; accounts missing on the row are written
// as 0.
void GravaRecebimentoFatura(const WorkRecebimento& work, double titulo);

// The bank movement of a "B" settlement.
struct MovimentoRecebimento {
    double movimento = 0;  // 0: drawn from ZELVA_FIN.SQ_MOVIMENTO_BANCARIO
    double contaCorrente = 0;
    TDateTime data = 0;
    int historico = 0;
    QString especie;
    QString documento;
    int empresa = 0;
};

// One movement "R" of the rows' net total and one RECEBIMENTO_TITULO row per
// work row, all in one transaction (rolled back on any error, which goes on
// to the caller). Without work rows nothing is written: "Não há títulos
// para baixar !" is raised. Returns the movement's key.
double GravaRecebimentoBanco(const WorkRecebimento& work, const MovimentoRecebimento& movimento);

// One RECEBIMENTO_TITULO_CHEQUE row per work row, each linked to every
// cheque, in one transaction.
void GravaRecebimentoCheque(const WorkRecebimento& work, const std::vector<double>& cheques);

// A pre-dated cheque as the cheque entry takes it.
struct ChequeRecebimento {
    double sequencial = 0;  // 0: drawn from ZELVA_FIN.SQ_CHEQUE_PRE
    QVariant cliente;
    QVariant empenho;
    int tipoBaixa = 0;
    QString banco;
    QString agencia;
    QString conta;
    QString cheque;
    Currency valor;
    TDateTime data = 0;
    TDateTime vencimentoOriginal = 0;
    TDateTime vencimento = 0;
    int empresa = 0;
    QString portador;
    QVariant representante;
    double contaCorrente = 0;
    QString codigoBarra;
    QString especie;  // title species code; empty: the company's cheque species
};

// Writes the cheque (a new one, or changes it) and commits at once, so a
// cheque saved survives a later failure of its settlement: its agency's key
// from bank and agency, its title species the one typed, else that of the
// company's cheques.
// Returns its key.
double GravaCheque(const ChequeRecebimento& cheque);

// The cheques of a cancelled settlement go, all or none.
void ExcluiCheques(const std::vector<double>& cheques);

}  // namespace zelva
