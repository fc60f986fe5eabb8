#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QButtonGroup>
#include <QGroupBox>
#include <QHash>
#include <QSet>
#include <QLineEdit>
#include <QString>
#include <QStringList>

#include "frame/forms/C_DetailGrid2.h"
#include "payables/PassosModalidade.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"
#include "platform/serial/ComPort.h"

class QLabel;
class QTabWidget;
class QToolButton;

namespace zelva {

class TF_Titulo_Pagar;
class TF_Titulo_Pagar_Detalhe;
class TDBEdit;
class TDBGrid;

// A group of options the record does not bind (the layout groups of the
// bar-code sheets): an item chosen or none, a click handler.
class GrupoOpcoes : public QGroupBox {
    Q_OBJECT
public:
    GrupoOpcoes(const QString& titulo, const QStringList& itens, QWidget* parent = nullptr);

    [[nodiscard]] int ItemIndex() const { return m_botoes.checkedId(); }
    void SetItemIndex(int item);
    [[nodiscard]] QAbstractButton* Button(int item) const { return m_botoes.button(item); }
    [[nodiscard]] QString TextoItem() const;

    std::function<void()> OnClick;

private:
    QButtonGroup m_botoes;
};

// A plain entry box of a code (the boleto boxes, not bound to the record):
// its exit and its Enter, as the bound boxes have them.
class CaixaCodigo : public QLineEdit {
    Q_OBJECT
public:
    explicit CaixaCodigo(QWidget* parent = nullptr) : QLineEdit(parent) {}

    std::function<void()> OnExit;
    std::function<void()> OnEnter;

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// The payment-modality editor: one modality row of the title the title
// editor holds (its Q_Titulo_Modalidade), in insert or edit, on the tab of
// the paying bank. Each bank's tab shows the sheets and fields of the
// row's posting form as the modality rules arrange them (the steps of
// PassosModalidade, walked by executa); the save checks the row and writes
// it with the title editor's update object.
class TF_Titulo_Pagar_Detalhe_Modalidade : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Titulo_Pagar_Detalhe_Modalidade(TF_Titulo_Pagar_Detalhe& detalhe, TF_Titulo_Pagar& lista, QWidget* parent = nullptr);
    ~TF_Titulo_Pagar_Detalhe_Modalidade() override;

    // The paying bank's layout ("CNAB 240" tells Bradesco CNAB 240 from
    // Pagfor) and the payee bank whose bar-code type was last applied.
    QString leiaute_pagfor;
    double NovoCodBanco = 0;

    TQuery Q_Grid;
    TDataSource DS_Grid;
    TUpdateSQL Upd_Grid;
    TQuery Q_EmpresaLocal;
    TQuery Q_ModalidadePagFor;
    TQuery Q_FinalidadeDocPagto;
    TQuery Q_CompTipoServicoPagto;
    TQuery Q_FinalidadeTedPagto;
    TDataSource DS_ModalidadePagFor;
    TDataSource DS_FinalidadeDocPagto;
    TDataSource DS_CompTipoServicoPagto;
    TDataSource DS_FinalidadeTedPagto;
    TQuery Q_ParametroPerifericos;
    TComPort ComPortLeitor;
    TComDataPacket ComDataPacketLeitor;

    QTabWidget* PageControl1 = nullptr;
    TDBEdit* DBEdit2 = nullptr;  // the paying bank
    QToolButton* SpeedButton6 = nullptr;
    QToolButton* B_AtualizaCadForn = nullptr;
    QToolButton* B_Leitor = nullptr;

    // The control of a name the rules give, null for none.
    [[nodiscard]] QWidget* controle(const QString& nome) const;
    template <typename T>
    [[nodiscard]] T* controle(const char* nome) const
    {
        return qobject_cast<T*>(controle(QString::fromLatin1(nome)));
    }

    void FormCreate();
    void FormShow() override;
    void MostraTabBanco();
    void Grava() override;
    void B_GravaClick() override;
    void PageControl1Change();

    // The rules' steps, as the screen takes them.
    void executa(const std::vector<Passo>& passos);
    [[nodiscard]] ContextoModalidade contexto() const;
    void ConfiguraTelaModalidade();
    void AplicaFormaLancamentoBrasil();
    void AbreConsultasBanco();

    // Bar codes, digitable lines and collection lines.
    void CarregaCamposBoleto();
    void SetarCodBarraBoleto();
    void SetaValorCampoBoleto(bool todosCampos);
    void AlternaEntradaCodigoBarra(const QString& modo);

    // Look-ups, the payee bank's boxes and the supplier update.
    void DBEdit2Exit();
    [[nodiscard]] int PegaTipoCodBarPadrao(int banco);
    void B_AtualizaCadFornClick();
    void AtualizaDadosBancariosFornecedor();

    // PIX keys: the Bradesco CNAB 240 key's exit, which the save and the
    // supplier update run too.
    void DBM_chave_pixExit();

    // The reader.
    void ConfiguraLeitorCodBar();
    void B_LeitorClick();
    void ComDataPacketLeitorPacket(const QString& pacote);

    // The exit and click handlers the rules run by name, and whether the
    // screen has one of a name.
    void executaSaida(const QString& nome);
    void executaClique(const QString& nome);
    [[nodiscard]] bool TemSaida(const QString& nome) const { return m_saidas.contains(nome); }
    [[nodiscard]] bool TemClique(const QString& nome) const { return m_cliques.contains(nome); }

protected:
    // F3 on the code boxes, the keys of the PIX boxes and the combos that
    // change only through their lists.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class MontadorModalidade;

    void monta();
    void ligaEventos();
    void ligaCodigos();
    void ligaPesquisas();
    void ligaPix();
    void ligaFormasLancamento();

    [[nodiscard]] TQuery& registro() const;
    [[nodiscard]] TField* campo(const QString& coluna) const;
    [[nodiscard]] QVariant valor(const char* coluna) const;
    [[nodiscard]] QString texto(const char* coluna) const;
    [[nodiscard]] bool editando() const;
    void atribui(const char* coluna, const QVariant& valor);
    [[nodiscard]] int bancoPagador() const;
    [[nodiscard]] QVariant fornecedor(const QString& coluna) const;
    [[nodiscard]] bool mostrado(const QString& nome) const;
    void mostraFolha(QWidget* folha, bool sim);
    void ativaFolha(QWidget* folha);
    void selecionaItem(QWidget* grupo, int item);
    void registra(QWidget* w);
    // The handler of a control's exit or click, run by the control and by
    // the rules' steps by its name.
    void saida(const char* nome, std::function<void()> f);
    void clique(const char* nome, std::function<void()> f);
    // The title names a favoured party: its data are the title's.
    [[nodiscard]] bool favorecidoTravado() const;
    [[nodiscard]] double dataEmissao() const;

    // The exits and clicks.
    void saidaBancoPagador();
    void saidaBancoConta(const QString& caixa);
    void saidaBancoTitulo(const QString& caixa);
    void saidaTipoCodBar(const QString& caixa);
    void saidaParametroInss(const QString& caixa);
    void saidaParametroInssHsbc();
    void saidaFilialCitiBank();
    void saidaCodigoBoleto(const QString& caixa, bool enter);
    void saidaCodigoArrecadacao(int banco);
    void saidaBlocoArrecadacao(int banco, int bloco);
    void cliqueLayoutBoleto(const QString& grupo);
    void cliqueCamaraBanrisul(QWidget* grupo);
    void mudancaModalidadeConsulta(const QString& combo);
    void mudancaFormaLancamento(int combo);
    void pesquisa(const QString& botao);
    void tipoChaveMudou(const QString& grupo);
    bool saidaChavePix(const QString& grupo, const QString& caixa);
    void cliqueTipoChaveBanrisul();
    void mostraLampada(TComLed& lampada, bool ligado, QLabel* rotulo);

    TF_Titulo_Pagar_Detalhe& m_detalhe;
    TF_Titulo_Pagar& m_lista;
    QString SQL_TipoDocUnb;
    QString SQL_FilialCitiBank;
    QString V_ModalidadePagamento;
    QHash<QString, QWidget*> m_controles;
    QHash<QString, QTabWidget*> m_folhas;  // each sheet's page control
    QHash<QString, std::function<void()>> m_saidas;
    QHash<QString, std::function<void()>> m_cliques;
    QSet<QString> m_descartaTeclas;
    int m_configurando = 0;
    bool m_abrindo = false;
    bool m_carregandoGrade = false;
};

}  // namespace zelva
