#pragma once

#include <memory>

#include "edoc/common/RetornoManager.h"
#include "edoc/kit/ComponenteKit.h"
#include "edoc/server/U_CartaCorrecaoEletronica.h"

namespace zelva::edoc {

// The correction letters of an NF-e sent through the fiscal-document
// component kit: the list of the server's, with the note queried, the event
// sent, the XML e-mailed and the letter printed by the kit, which keeps the
// event's XML with the letter.
class TF_CartaCorrecaoEletronicaComponente : public TF_CartaCorrecaoEletronica {
    Q_OBJECT
public:
    explicit TF_CartaCorrecaoEletronicaComponente(QWidget* parent = nullptr);
    ~TF_CartaCorrecaoEletronicaComponente() override;

    std::unique_ptr<TspdNFe> spdNFe;
    QString v_mensageiro;

    void SetParametroMensageiro(const QString& vparam) override { v_mensageiro = vparam; }
    void FormShow() override;
    void B_NovoClick() override;
    void B_FiltroClick() override;
    void B_PrintClick() override;

    // The kit's query of the note as the manager reads a document: its
    // protocol, the parts of its key, the return and its situation.
    [[nodiscard]] TRetornoManager formatarRetornoConsulta(double id_documento, const TRetornoManager& retorno);
    [[nodiscard]] static QString descricaoSituacao(const QString& situacao);

protected:
    void consultarNFeManagerEdoc() override;
    QString transmitirEvento(const TConexaoManager::EventoCCe& evento) override;
    void prepararEmail() override;
    void enviarEmail(const QString& destinatario) override;

private:
    void validaRetornoTratado(const TRetornoManager& retSefaz, const QString& tipo);
    TspdNFe& componente();
    // The stored XML of the current letter in the private folder as key +
    // ".xml": the file's path.
    QString gravarXmlCarta();

    QString m_arquivoXml;
    QString m_arquivoPdf;
};

}  // namespace zelva::edoc
