#pragma once

#include <QString>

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

    TQuery Q_LocalizaTitulo;
    TQuery Q_TituloReceberGerado;
    TDataSource DS_TituloReceberGerado;
    TQuery Q_VerificaBoleto;

    void FormShow() override;
    void B_GravarClick();
    void b_detalheClick();
    void b_imprimeClick();
    void cxRadioGroupValorClick();
    // The proposed number of the title's new installment, the first one
    // no title of the company, customer and species holds.
    [[nodiscard]] QString GeraNumeroTituloComplementar(double sequencial);

private:
    [[nodiscard]] TField& origem(const char* coluna) const;
    [[nodiscard]] double novoTitulo();
    void mostraGravado(bool gravado);

    double v_sequencial_conta_corrente = 0;
    QString v_numero_titulo;
};

// The new title of a complementary or substitute boleto, read only.
class TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza : public TF_Consult_Form5 {
    Q_OBJECT
public:
    explicit TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza(TDataSource& dados, QWidget* parent = nullptr);
};

}  // namespace zelva
