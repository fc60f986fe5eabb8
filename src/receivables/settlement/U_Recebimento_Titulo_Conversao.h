#pragma once

#include <vector>

#include "frame/forms/C_Filter.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QLabel;
class QMenu;
class QAction;

namespace zelva {

class TDBGrid;
class TF_Recebimento_Titulo;
class TF_Recebimento_Titulo_Conversao_Detalhe;

// "Detalhes Recebimento": a conversion of one customer's titles (the
// settlement's work rows) into new titles, typically promissory notes.
// Each new title is written as its editor saves it; OK checks that the new
// titles add up to the origins' gross total and records the conversion
// with its items; Cancel, and the window's close button alike, removes the
// new titles made here.
class TF_Recebimento_Titulo_Conversao : public TFilter {
    Q_OBJECT
public:
    explicit TF_Recebimento_Titulo_Conversao(TF_Recebimento_Titulo& tela, QWidget* parent = nullptr);
    ~TF_Recebimento_Titulo_Conversao() override;

    TF_Recebimento_Titulo& Tela;
    TQuery Q_Total;
    TQuery Q_Titulo_Destino;
    TUpdateSQL Upd_Titulo_Destino;
    TDataSource DS_Recebimento_Titulo;
    TDataSource DS_Titulo_Destino;

    QLabel* lbCliente;
    TDBGrid* DBGrid1;  // origins
    QToolButton* b_exclui_origem;
    QLabel* lbTotalOrigem;
    TDBGrid* DBGrid2;  // destinations
    QToolButton* b_adiciona;
    QToolButton* b_modifica;
    QToolButton* b_exclui;
    QToolButton* B_Imprime;
    QLabel* lbTotalTitulo;
    QMenu* PopupMenuOrigem;
    QMenu* PopupMenuDestino;

    TF_Recebimento_Titulo_Conversao_Detalhe* F_Detalhe;

    // What a new title proposes, worked out before each is made.
    Currency valor_novo_titulo;

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void b_exclui_origemClick();
    void b_adicionaClick();
    void b_modificaClick();
    void b_excluiClick();
    void B_ImprimeClick();
    void B_OKClick() override;
    void B_CancelaClick() override;
    void Total_Titulo();
    void Cancelar_Operacao();

    void Q_Titulo_DestinoBeforeInsert();
    void Q_Titulo_DestinoAfterInsert();
    void Q_Titulo_DestinoBeforePost();

    [[nodiscard]] Currency TotalOrigens();
    [[nodiscard]] std::vector<Currency> ValoresDestino() const;

private:
    [[nodiscard]] std::vector<double> chaves(TQuery& q, const char* campo);
    void totalOrigem();
    void cancela();
    bool m_encerrado = false;  // confirmed or cancelled: closing does nothing more
};

}  // namespace zelva
