#pragma once

#include <QString>

#include "edoc/common/Inutilizacao.h"
#include "frame/forms/C_DetailGrid5.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QToolButton;

namespace zelva {

class TDBComboBox;
class TDBEdit;
class TcxGridDBTableView;

namespace edoc {

// "Inutilização": voids a range of NF-e or NFS-e numbers of the company at
// the tax authority and lists the ranges voided before. The managers open
// it by name and tell it the kind first (setarTipoInutilizacao). The range
// goes through the document server (messenger "M", and every NFS-e) or
// the company's fiscal component kit (NF-e of any other messenger); it is
// recorded, with its protocol, only once the authority accepted it, so a
// refused or failed voiding leaves the typed values for another try and
// nothing in the table.
class TF_Inutilizacao_eDoc : public TF_DetailGrid5, public FormularioInutilizacao {
    Q_OBJECT
public:
    explicit TF_Inutilizacao_eDoc(QWidget* parent = nullptr);
    ~TF_Inutilizacao_eDoc() override;

    TQuery Q_inutilizacaoEdoc;
    TUpdateSQL UPD_inutilizacaoEdoc;
    TDataSource DS_inutilizacaoEdoc;
    TQuery Q_Inutilizacoes;
    TDataSource DS_Inutilizacoes;
    TDBEdit* DBEditSerie;
    TDBEdit* DBEditNumeroInicial;
    TDBEdit* DBEditNumeroFinal;
    TDBEdit* DBEditMotivo;
    TDBComboBox* cmbOperacao;
    TcxGridDBTableView* cxGridInutilizacoes;
    QToolButton* B_Inutilizar;

    // 0 voids NF-e numbers, 1 NFS-e numbers; told before the form shows.
    void setarTipoInutilizacao(int pnota_servico_eletronica) override;
    void setarProtocolo(const QString& protocolo) { m_protocolo = protocolo; }
    void setarRetorno(const QString& retorno) { m_retorno = retorno; }
    [[nodiscard]] const QString& protocolo() const { return m_protocolo; }
    [[nodiscard]] const QString& retorno() const { return m_retorno; }

    void FormShow() override;
    // The question, then inutiliza.
    void B_InutilizarClick();
    // Checks the typed range and sends it.
    void inutiliza();
    // Sends one range by the company's road and records it when accepted;
    // any failure is shown in the error box, the range left unrecorded.
    void enviarInutilizacao(const QString& numeroInicial, const QString& numeroFinal, double codigoEmpresa,
                            const QString& serie, const QString& motivo);
    // The server's answer accepted, or raised as what the server said.
    static void validaException(const QString& retorno);
    // Records the accepted range under the answer's protocol and tells the
    // answer's message.
    void validaRetornoInutilizacao(const QString& retorno);

    // The kit's answer, kept on the recorded row.
    void gravarXMLInutilizacao(double idInutilizacao, const QString& xml);

    void Q_inutilizacaoEdocNewRecord(TQuery& DataSet);

private:
    void enviarKit(const QString& numeroInicial, const QString& numeroFinal, double codigoEmpresa, const QString& serie,
                   const QString& motivo, const QString& cnpj);
    void enviarServidor(const QString& numeroInicial, const QString& numeroFinal, double codigoEmpresa,
                        const QString& serie, const QString& motivo);
    void abrirConsultas();

    double nota_servico_eletronica = 0;
    QString m_protocolo;
    QString m_retorno;
};

}  // namespace edoc
}  // namespace zelva
