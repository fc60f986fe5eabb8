#pragma once

#include <QString>

#include "frame/forms/FormBase.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QFrame;
class QGroupBox;
class QPushButton;

namespace zelva {

class TcxGridDBTableView;

// One NF-e of the company's own issue with the events registered for it
// (correction letters, cancellation, closing): "&Localizar" fetches them
// from the tax authority through the component kit, or from the document
// server, and stores the new ones; "&Baixar XML" saves the marked events'
// XML into a folder.
class TF_Consultar_Eventos_NFe : public TForm {
    Q_OBJECT
public:
    explicit TF_Consultar_Eventos_NFe(QWidget* parent = nullptr);

    TQuery Q_NFe;
    TDataSource DS_NFe;
    TQuery Q_Eventos;
    TUpdateSQL Up_Eventos;
    TDataSource DS_Eventos;
    TQuery Q_EventoProtocolo;
    TQuery Q_EventoHandle;
    TQuery Q_InsereEvento;

    QPushButton* B_Visualiza;
    QPushButton* B_Imprime;
    QPushButton* B_Exportar;
    QFrame* PanelNFe;
    QGroupBox* GroupCancelamento;
    QGroupBox* GroupEventos;
    QPushButton* b_SelecionarTodos;
    QPushButton* b_DesmarcarTodos;
    QPushButton* b_InverterSelecao;
    TcxGridDBTableView* cxGridEventos;

    // The document server's base address and its answers' delimiter, as
    // the server fetch set them up.
    QString ServerURL;
    QString e_delimitador;

    // The NF-e and its events, the form shown modally.
    void ConsultaEventosNFe(double id_nota_fiscal);

    void FormShow() override;
    void B_VisualizaClick();
    // "&Localizar": the kit when the NF-e's company sends its documents
    // through it ("N"), else the document server.
    void B_ImprimeClick();
    void B_ExportarClick();
    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();
    void Q_EventosNewRecord(TQuery& DataSet);
    void Q_NFeAfterOpen(TQuery& DataSet);

    void LocalizarEventosComponente();
    void LocalizarEventosManager();

private:
    void MarcaEventos(int valor);
    void InverteMarcaEventos();
    [[nodiscard]] bool eventoGuardado(TQuery& consulta, const char* campo, const QVariant& valor);
    void guardaEvento(const QVariant& handle, TDateTime dataHora, const QString& tipo, const QString& protocolo,
                      const QString& situacao, const QString& motivo, const QByteArray& xml);
};

}  // namespace zelva
