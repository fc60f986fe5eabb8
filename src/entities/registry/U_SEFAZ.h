#pragma once

#include <memory>

#include <QString>

#include "entities/registry/RespostaCadastro.h"
#include "frame/forms/FormBase.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zelva {

namespace net {
class HttpClient;
}

class TF_CEP;

// The taxpayer-registry look-up of a company's CNPJ: silent
// (ConsultaCNPJ), or shown (ConsultaNovoCNPJ), where the user picks the
// state, proceeds, and chooses between the registry's address and the one
// of its postal code. The answer stays in XMLCadastro for the caller.
class TF_SEFAZ : public TForm {
    Q_OBJECT
public:
    explicit TF_SEFAZ(QWidget* parent = nullptr);
    ~TF_SEFAZ() override;

    double _CodigoEmpresa = 0;
    TTipoDocumentoConsulta _TipoDocumento = tdCNPJ;
    QString _Documento;
    // -1 not found, failed or refused; 0 active; 1 not active; 3 found
    // with a CEP the postal-code service does not know; 9 the postal-code
    // service did not answer.
    int _Resultado = -1;
    std::unique_ptr<TF_CEP> _F_CEP;
    int v_Height = 0;
    TXMLCadastro XMLCadastro;

    QLabel* L_Documento;
    QLineEdit* E_Documento;
    QComboBox* CB_UF;
    QPushButton* B_Prosseguir;
    QLabel* L_Progresso;
    QFrame* Panel_Resultado;
    QLabel* L_nome;
    QRadioButton* R_endereco1;
    QRadioButton* R_endereco2;
    QLabel* L_cep;
    QPushButton* B_Confirmar;

    // The e-document server's client: its time-out is the look-up's.
    std::unique_ptr<net::HttpClient> IdHTTP1;

    // 0 one taxpayer found and active, 1 found but not active, -1 not
    // found, failed or refused. Fills XMLCadastro; never raises.
    [[nodiscard]] int ConsultaCNPJ(double CodigoEmpresa, const QString& CNPJ, const QString& UF);
    // Shows the form for the CNPJ: what the user confirmed (0, 1 or 3), or
    // -1 when the form closed without confirming.
    [[nodiscard]] int ConsultaNovoCNPJ(double CodigoEmpresa, const QString& CNPJ);
    void Inicializa(double CodigoEmpresa);
    void ConsultaCadastroManager(const QString& CNPJ, const QString& UF, TXMLCadastro& resposta);

    // Whether the last look-up was of this CNPJ (compared by its digits);
    // EsqueceConsulta makes the next one ask again.
    [[nodiscard]] bool ConsultouCNPJ(const QString& CNPJ) const;
    void EsqueceConsulta();

    void FormShow() override;
    void B_ProsseguirClick();
    void B_ConfirmarClick();

    // The states of the state list, in its order.
    [[nodiscard]] static const QStringList& Estados();

private:
    void progresso(const QString& texto);
    void mostraCadastro();
};

}  // namespace zelva
