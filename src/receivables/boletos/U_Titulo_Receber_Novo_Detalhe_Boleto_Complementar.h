#pragma once

#include <utility>
#include <vector>

#include <QString>
#include <QVariant>

#include "frame/forms/C_Consult_Form5.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace zelva {

// A title that already has a boleto is charged again on a new title: the
// database converts it ("&Gravar") into a title of the number, accounts,
// kind of charge, due date and value proposed here, which gets the boleto
// ("&Imprime"); "&Desfazer" takes the conversion back while the new title
// has no boleto. v_origem_processo is "S" for a substitute boleto (nothing
// was paid) and "C" for a complementary one (the rest of a part payment).
// The source is the title editor's current title.
class TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar : public TF_Consult_Form5 {
    Q_OBJECT
public:
    explicit TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar(QWidget* parent = nullptr);

    QString v_origem_processo;

    QLabel* txtCliente;
    QLineEdit* edtTitulo;
    QLineEdit* edtContaContabil;
    QLabel* txtDescricaoContaContabil;
    QLineEdit* edtEspecieCobranca;
    QLabel* txtDescricaoEspecieCobranca;
    QLineEdit* edtBanco;
    QLabel* txtDescricaoBanco;
    QLineEdit* edtContaCorrente;
    QLabel* txtDescricaoContaCorrente;
    QLineEdit* edtDataVencimento;
    QLabel* txtValor;
    QRadioButton* rbAberto;
    QRadioButton* rbAtualizado;
    QToolButton* B_Gravar;
    QToolButton* btnContaContabil;
    QToolButton* btnEspecieCobranca;
    QToolButton* btnBanco;
    QToolButton* btnContaCorrente;

    TQuery Q_LocalizaTitulo;
    TQuery Q_TituloReceberGerado;
    TDataSource DS_TituloReceberGerado;
    TQuery Q_VerificaBoleto;
    // The new title's PlugBoleto data, bank observation and request.
    TQuery Q_ParametrosPlugBoleto;
    TQuery Q_Obs_Banco;
    TQuery Q_SolicitaPlugBoleto;

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void btnContaContabilClick();
    void btnEspecieCobrancaClick();
    void btnBancoClick();
    void btnContaCorrenteClick();
    void edtContaContabilExit();
    void edtEspecieCobrancaExit();
    // Bank and account entered: the bank as it was, to tell a change.
    void edtBancoEnter();
    void edtBancoExit();
    void edtContaCorrenteExit();
    // The account search over the chosen bank's accounts; the chosen row's
    // column colunaRetorno (1-based), or null.
    [[nodiscard]] QVariant pesquisaContaCorrente(int colunaRetorno);
    // The remittance kind (TIPO_REMESSA) of the title's account.
    [[nodiscard]] static QString TipoParametrizacao(double ATituloReceber);
    void LimpaContaCorrente();
    void fechaQueriesPlugBoleto();
    // Q_TituloReceberGerado read again for the source title: the key of the
    // title its conversion made, 0 when none.
    double AbreTituloGerado(const QVariant& titulo);
    void B_GravarClick();
    void b_detalheClick();
    void b_imprimeClick();
    void cxRadioGroupValorClick();
    // The proposed number of the title's new installment, the first one
    // no title of the company, customer and species holds.
    [[nodiscard]] QString GeraNumeroTituloComplementar(double sequencial);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] TField& origem(const char* coluna) const;
    // The search dialog on the statement (word search on); the chosen
    // row's column resultField, or null.
    [[nodiscard]] static QVariant pesquisa(const QString& sql, int resultField,
                                           const std::vector<std::pair<QString, QVariant>>& valores = {});
    // A field's refusal: its box, the focus back, a silent abort.
    [[noreturn]] static void recusa(const QString& texto, QWidget* foco);
    [[nodiscard]] int planoContasUnificado() const;
    [[nodiscard]] bool utilizaEmpresaLocal() const;
    void imprimePlugBoleto(double novo);
    [[nodiscard]] double novoTitulo();
    void mostraGravado(bool gravado);

    double v_sequencial_conta_corrente = 0;
    QString v_numero_titulo;
    double OldCodBanco = 0;
    double NewCodBanco = 0;
    QString FSQLPlugBoleto;
};

// The new title of a complementary or substitute boleto, read only.
class TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza : public TF_Consult_Form5 {
    Q_OBJECT
public:
    explicit TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza(TDataSource& dados, QWidget* parent = nullptr);
};

}  // namespace zelva
