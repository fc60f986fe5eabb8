#pragma once

#include <QString>

#include "edoc/server/ConexaoManager.h"
#include "frame/forms/C_DetailGrid5.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QLabel;
class QToolButton;

namespace zelva {

class TDBComboBox;
class TDBEdit;
class TDBGrid;

namespace edoc {

// "Inutilização CTe": voids a range of CT-e numbers of one carrier (the
// emitter entity) at the authority through the document server, and lists
// the carrier's earlier voidings. A range is recorded only once the server
// accepted it; the dialog stays open for the next one. The document-server
// manager opens it from its CT-e page by name.
class TF_Inutilizacao_CTe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Inutilizacao_CTe(QWidget* parent = nullptr);

    TQuery Q_inutilizacaoCTe;
    TUpdateSQL U_inutilizacaoCTe;
    TQuery Q_Inutilizacoes;
    TQuery Q_Empresa;
    TQuery Q_BuscaEntidade;
    TDataSource DS_inutilizacaoCTe;
    TDataSource DS_Inutilizacoes;

    TDBComboBox* DBLookupComboBox1;
    TDBEdit* edtEmitente;
    QToolButton* sbEmitente;
    QLabel* lblEmitente;
    TDBEdit* SERIE;
    TDBEdit* NUMERO_INICIAL;
    TDBEdit* NUMERO_FINAL;
    TDBEdit* MOTIVO;
    TDBGrid* DBGrid1;
    QToolButton* B_Inutilizar;

    // The document server's base address of the last send.
    QString ServerURL;

    void FormShow() override;
    void B_InutilizarClick();
    void DBLookupComboBox1Change();
    void edtEmitenteExit();
    void sbEmitenteClick();

    void inutiliza();
    void enviarInutilizacaoCTe(const QString& inicial, const QString& final_, double empresa, const QString& serie,
                               const QString& motivo);
    void setarEmitenteDefault();
    void atualizaGrid();
    void validaException(const QString& retorno) const;
    void validaRetornoInutilizacao(const QString& retorno);

    void setarProtocolo(const QString& protocolo) { m_protocolo = protocolo; }
    void setarRetorno(const QString& retorno) { m_retorno = retorno; }
    [[nodiscard]] const QString& protocolo() const { return m_protocolo; }
    [[nodiscard]] const QString& retorno() const { return m_retorno; }

    // The company chosen in the combo; 0 when none.
    [[nodiscard]] int empresaEscolhida() const;
    void escolherEmpresa(int empresa);
    // The carrier whose code the emitter edit takes once the dialog is
    // shown, as though the user had typed it (0: none).
    void abrirComEmitente(qint64 codigo) { m_emitenteInicial = codigo; }
    // The company's own carrier entity, 0 when the company is none.
    [[nodiscard]] double emitenteDefault() const { return m_emitenteDefault; }

private:
    void novaFaixa();
    void gravarFaixa();
    void preencherEmpresas();

    TConexaoManager m_conexao{QStringLiteral("Inutilização CTe")};
    QList<int> m_empresas;
    double m_emitenteDefault = 0;
    qint64 m_emitenteInicial = 0;
    QString m_protocolo;
    QString m_retorno;
};

}  // namespace edoc
}  // namespace zelva
