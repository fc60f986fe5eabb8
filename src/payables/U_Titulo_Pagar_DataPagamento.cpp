#include "payables/U_Titulo_Pagar_DataPagamento.h"

#include <cmath>

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "frame/DatabaseRoutines.h"
#include "payables/ReciboPagamentoSql.h"
#include "platform/core/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_Titulo_Pagar_DataPagamento* F_Titulo_Pagar_DataPagamento = nullptr;

namespace {

// The settlements of C's receipt: the first four payments, and up to four
// observations, each under its title's label when the title changes.
constexpr int kLinhasLayoutC = 4;

}  // namespace

std::optional<TDateTime> UltimaDataPagamento(double sequencialTituloPagar)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.SetText(SqlUltimaDataPagamento());
    q.ParamByName(QStringLiteral("CHAVE")).SetAsFloat(sequencialTituloPagar);
    q.Open();
    if (q.IsEmpty() || q.Fields(0).IsNull())
        return std::nullopt;
    return q.Fields(0).AsDateTime();
}

TF_Titulo_Pagar_DataPagamento::TF_Titulo_Pagar_DataPagamento(QWidget* parent)
    : TFilter(parent),
      Label1(new QLabel(QStringLiteral("Data Pagamento"), this)),
      data_pagamento(new DateEdit(this)),
      Q_Empresa_Report(QStringLiteral("Data_Base")),
      Q_Firma(QStringLiteral("Data_Base")),
      Q_Recibo(QStringLiteral("Data_Base")),
      Q_HistoricoPagamento(QStringLiteral("Data_Base")),
      Q_FormaPagamento(QStringLiteral("Data_Base")),
      Q_Pagamento(QStringLiteral("Data_Base")),
      Q_Recibo_layoutA(QStringLiteral("Data_Base")),
      ppReport1(LeiauteRecibo::B, Q_Empresa_Report, Q_Recibo, this),
      ppReport2(LeiauteRecibo::C, Q_Empresa_Report, Q_Recibo, this),
      ppReport3(LeiauteRecibo::D, Q_Empresa_Report, Q_Recibo, this),
      ppReport4(Q_Recibo_layoutA, this),
      ppReport5(LeiauteRecibo::E, Q_Empresa_Report, Q_Recibo, this),
      ppRLayout_F(LeiauteRecibo::F, Q_Empresa_Report, Q_Recibo, this)
{
    setObjectName(QStringLiteral("F_Titulo_Pagar_DataPagamento"));
    setWindowTitle(QStringLiteral("Informe a data"));
    Label1->setObjectName(QStringLiteral("Label1"));
    data_pagamento->setObjectName(QStringLiteral("data_pagamento"));
    auto* form = new QFormLayout;
    form->setContentsMargins(16, 16, 16, 16);
    form->setHorizontalSpacing(8);
    form->addRow(Label1, data_pagamento);
    static_cast<QVBoxLayout*>(layout())->addLayout(form);
    static_cast<QVBoxLayout*>(layout())->addStretch();
    setDesignSize(QSize(300, 120));

    for (TQuery* q : {&Q_Empresa_Report, &Q_Firma, &Q_Recibo, &Q_HistoricoPagamento, &Q_FormaPagamento, &Q_Pagamento,
                      &Q_Recibo_layoutA})
        q->Owner = this;
    Q_Empresa_Report.SQL.SetText(SqlEmpresaReport());
    Q_Firma.SQL.SetText(SqlFirma());
    Q_Recibo.SQL.SetText(SqlRecibo());
    Q_HistoricoPagamento.SQL.SetText(SqlHistoricoPagamento());
    Q_FormaPagamento.SQL.SetText(SqlFormaPagamento());
    Q_Pagamento.SQL.SetText(SqlPagamento());
    Q_Recibo_layoutA.SQL.SetText(SqlReciboLayoutA());
    Q_Recibo.BeforeOpen = [this](TQuery& q) { Q_ReciboBeforeOpen(q); };
    Q_FormaPagamento.BeforeOpen = [this](TQuery& q) { Q_FormaPagamentoBeforeOpen(q); };

    using Self = TF_Titulo_Pagar_DataPagamento;
    ligaRelatorio(ppReport1, &Self::ppDetailBand3BeforePrint, &Self::ppReport1BeforePrint);
    ligaRelatorio(ppReport2, &Self::ppDetailBand1BeforePrint, &Self::ppReport2BeforePrint);
    ligaRelatorio(ppReport3, &Self::ppGroupHeaderBand2BeforePrint, &Self::ppReport3BeforePrint);
    ligaRelatorio(ppReport5, &Self::ppDetailBand5BeforePrint, &Self::ppReport5BeforePrint);
    ligaRelatorio(ppRLayout_F, &Self::ppDetailBand6BeforePrint, &Self::ppRLayout_FBeforePrint);
    ppReport4.ppGroupHeaderBand4.BeforePrint = [this](TQRBand& b, bool& print) { ppGroupHeaderBand4BeforePrint(b, print); };
    ppReport4.BeforePrint = [](TQuickRep& r, bool&) { CarregaLogotipos(r); };
    FormCreate();
}

TF_Titulo_Pagar_DataPagamento::~TF_Titulo_Pagar_DataPagamento()
{
    if (F_Titulo_Pagar_DataPagamento == this)
        F_Titulo_Pagar_DataPagamento = nullptr;
}

void TF_Titulo_Pagar_DataPagamento::ligaRelatorio(TReciboPagamento& relatorio,
                                                  void (TF_Titulo_Pagar_DataPagamento::*primeira)(TQRBand&, bool&),
                                                  void (TF_Titulo_Pagar_DataPagamento::*antes)(TQuickRep&, bool&))
{
    relatorio.BeforePrint = [this, antes](TQuickRep& r, bool& print) { (this->*antes)(r, print); };
    relatorio.PrimeiraBanda().BeforePrint = [this, primeira](TQRBand& b, bool& print) { (this->*primeira)(b, print); };
    // The rest of a row prints only with its receipt; layout D lists the
    // payee's payments once, under the first of its rows.
    for (TQRBand* band : relatorio.DemaisBandas()) {
        const bool formas = band->Name.contains(QStringLiteral("_Formas"));
        const bool umaVez = formas && relatorio.Leiaute == LeiauteRecibo::D;
        band->BeforePrint = [this, umaVez](TQRBand&, bool& print) {
            print = !m_pulaRecibo && (!umaVez || m_formasPendentes);
            if (umaVez)
                m_formasPendentes = false;
        };
    }
}

void TF_Titulo_Pagar_DataPagamento::FormCreate() { v_lista_valor_liquidado = QStringLiteral("N"); }

std::optional<TDateTime> TF_Titulo_Pagar_DataPagamento::DataPagamento() const { return data_pagamento->Value(); }

void TF_Titulo_Pagar_DataPagamento::SetDataPagamento(std::optional<TDateTime> data) { data_pagamento->SetValue(data); }

TQuickRep& TF_Titulo_Pagar_DataPagamento::Relatorio(LeiauteRecibo leiaute)
{
    switch (leiaute) {
    case LeiauteRecibo::B: return ppReport1;
    case LeiauteRecibo::C: return ppReport2;
    case LeiauteRecibo::D: return ppReport3;
    case LeiauteRecibo::E: return ppReport5;
    case LeiauteRecibo::F: return ppRLayout_F;
    case LeiauteRecibo::A: break;
    }
    return ppReport4;
}

void TF_Titulo_Pagar_DataPagamento::AbreEmpresa(int codigoEmpresa)
{
    Q_Empresa_Report.Close();
    Q_Empresa_Report.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(codigoEmpresa);
    Q_Empresa_Report.Open();
    Q_Firma.Close();
    Q_Firma.ParamByName(QStringLiteral("CODIGO_EMPRESA"))
        .SetValue(Q_Empresa_Report.IsEmpty() ? QVariant() : Q_Empresa_Report.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    Q_Firma.Open();
}

void TF_Titulo_Pagar_DataPagamento::vinculaRecibo(TQuery& query, bool porFavorecido)
{
    const bool linha = Q_Recibo.Active() && !Q_Recibo.IsEmpty();
    const auto valor = [&](const char* campo) {
        return linha ? Q_Recibo.FieldByName(QString::fromLatin1(campo)).Value() : QVariant();
    };
    query.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(valor("CODIGO_FORNECEDOR"));
    query.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(porFavorecido ? QVariant() : valor("CODIGO_EMPRESA"));
    query.ParamByName(QStringLiteral("BAIXA_LIQUIDADA")).SetValue(porFavorecido ? QVariant() : valor("BAIXA_LIQUIDADA"));
    query.ParamByName(QStringLiteral("LISTA_VALOR_LIQUIDADO")).SetAsString(v_lista_valor_liquidado);
}

void TF_Titulo_Pagar_DataPagamento::AbrePagamento()
{
    Q_Pagamento.Close();
    vinculaRecibo(Q_Pagamento);
    Q_Pagamento.Open();
}

Currency TF_Titulo_Pagar_DataPagamento::ValorPago()
{
    if (!Q_Pagamento.Active() || Q_Pagamento.IsEmpty())
        return Currency();
    return Q_Pagamento.FieldByName(QStringLiteral("VALOR_PAGO")).AsCurrency();
}

void TF_Titulo_Pagar_DataPagamento::B_OKClick()
{
    if (!DataPagamento()) {
        MessageDlg(QStringLiteral("Informe uma data válida !"), mtError, {mbOK});
        data_pagamento->setFocus();
        Abort();
    }
    SetModalResult(mrOk);
}

void TF_Titulo_Pagar_DataPagamento::Q_ReciboBeforeOpen(TQuery& DataSet)
{
    TParam& data = DataSet.ParamByName(QStringLiteral("DATA"));
    if (const auto dia = DataDoRecibo(DataPagamento(), PegaDataServidor()))
        data.SetAsDateTime(*dia);
    else
        data.SetNull();
    DataSet.ParamByName(QStringLiteral("LISTA_VALOR_LIQUIDADO")).SetAsString(v_lista_valor_liquidado);
}

void TF_Titulo_Pagar_DataPagamento::Q_FormaPagamentoBeforeOpen(TQuery& DataSet) { vinculaRecibo(DataSet); }

void TF_Titulo_Pagar_DataPagamento::ppReport1BeforePrint(TQuickRep& Sender, bool&) { CarregaLogotipos(Sender); }
void TF_Titulo_Pagar_DataPagamento::ppReport2BeforePrint(TQuickRep& Sender, bool&) { CarregaLogotipos(Sender); }
void TF_Titulo_Pagar_DataPagamento::ppReport3BeforePrint(TQuickRep& Sender, bool&) { CarregaLogotipos(Sender); }
void TF_Titulo_Pagar_DataPagamento::ppReport5BeforePrint(TQuickRep& Sender, bool&) { CarregaLogotipos(Sender); }
void TF_Titulo_Pagar_DataPagamento::ppRLayout_FBeforePrint(TQuickRep& Sender, bool&) { CarregaLogotipos(Sender); }

void TF_Titulo_Pagar_DataPagamento::acompanhaRecibo()
{
    const int empresa = Q_Recibo.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
    if (!Q_Empresa_Report.Active() || Q_Empresa_Report.IsEmpty()
        || Q_Empresa_Report.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger() != empresa)
        AbreEmpresa(empresa);
}

DadosRecibo TF_Titulo_Pagar_DataPagamento::dadosDaLinha(bool localDaEmpresa)
{
    DadosRecibo dados;
    dados.firma = Q_Firma.IsEmpty() ? QString() : Q_Firma.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString();
    dados.fechamento = TextoFechamento(true);
    const QString local = localDaEmpresa ? Q_Empresa_Report.FieldByName(QStringLiteral("CIDADE_UF")).AsString()
                                         : Q_Firma.FieldByName(QStringLiteral("CIDADE")).AsString();
    dados.localData = local + QStringLiteral(", ") + Q_Recibo.FieldByName(QStringLiteral("ATUAL_EMISSAO")).AsString();
    return dados;
}

void TF_Titulo_Pagar_DataPagamento::imprimePago(TReciboPagamento& relatorio, bool& PrintBand)
{
    m_pulaRecibo = false;
    acompanhaRecibo();
    AbrePagamento();
    const Currency pago = ValorPago();
    if (pago <= Currency()) {
        m_pulaRecibo = true;
        PrintBand = false;
        return;
    }
    const bool f = relatorio.Leiaute == LeiauteRecibo::F;
    DadosRecibo dados = dadosDaLinha(f);
    dados.valor = pago;
    if (f) {
        dados.fechamento = TextoFechamento(Q_Recibo.FieldByName(QStringLiteral("BAIXA_LIQUIDADA")).AsString() != QLatin1String("0"));
        Q_FormaPagamento.Close();
        Q_FormaPagamento.Open();
        for (Q_FormaPagamento.First(); !Q_FormaPagamento.Eof(); Q_FormaPagamento.Next()) {
            QStringList linha;
            for (const char* coluna : {"TIPO", "DOCUMENTO", "DATA_PAGAMENTO", "VALOR_PAGAMENTO"})
                linha << Q_FormaPagamento.FieldByName(QString::fromLatin1(coluna)).AsString().trimmed();
            dados.formas.push_back(linha);
        }
    }
    relatorio.Preenche(dados, Extenso1);
}

void TF_Titulo_Pagar_DataPagamento::imprimeDoDia(TReciboPagamento& relatorio, bool& PrintBand)
{
    const bool c = relatorio.Leiaute == LeiauteRecibo::C;
    m_pulaRecibo = false;
    m_formasPendentes = true;
    acompanhaRecibo();
    v_valor_titulo = Currency();
    DadosRecibo dados = dadosDaLinha(false);
    dados.referencia.clear();
    Q_HistoricoPagamento.Close();
    vinculaRecibo(Q_HistoricoPagamento, !c);
    TParam& data = Q_HistoricoPagamento.ParamByName(QStringLiteral("DATA"));
    if (const auto dia = DataDoRecibo(DataPagamento(), PegaDataServidor()))
        data.SetAsDateTime(*dia);
    else
        data.SetNull();
    Q_HistoricoPagamento.Open();
    TQuery& h = Q_HistoricoPagamento;
    const auto campo = [&h](const char* nome) -> TField& { return h.FieldByName(QString::fromLatin1(nome)); };
    if (!h.IsEmpty()) {
        h.First();
        const bool quitadaNoDia = !campo("DATA_BAIXA").IsNull()
                                  && std::floor(campo("DATA_BAIXA").AsDateTime()) == std::floor(campo("DATA_PAGAMENTO").AsDateTime());
        dados.referencia = TextoReferencia(campo("QTD_BAIXAS").AsInteger(), quitadaNoDia);
        v_valor_titulo = campo("TOTAL_VALOR_LIQUIDO").AsCurrency();
    }
    QString tituloAnterior;
    for (h.First(); !h.Eof(); h.Next()) {
        if (!c || int(dados.formas.size()) < kLinhasLayoutC)
            dados.formas.push_back({campo("DESCRICAO").AsString()});
        const QString observacao = campo("OBSERVACAO").AsString().trimmed();
        if (c && !observacao.isEmpty() && int(dados.observacoes.size()) < kLinhasLayoutC) {
            const QString titulo = campo("NUMERO_TITULO").AsString();
            dados.observacoes.push_back({titulo == tituloAnterior ? QString() : titulo, observacao});
            tituloAnterior = titulo;
        }
    }
    dados.valor = v_valor_titulo;
    if (dados.valor <= Currency()) {
        m_pulaRecibo = true;
        PrintBand = false;
        return;
    }
    relatorio.Preenche(dados, Extenso1);
}

void TF_Titulo_Pagar_DataPagamento::ppDetailBand1BeforePrint(TQRBand&, bool& PrintBand) { imprimeDoDia(ppReport2, PrintBand); }

void TF_Titulo_Pagar_DataPagamento::ppGroupHeaderBand2BeforePrint(TQRBand&, bool& PrintBand)
{
    imprimeDoDia(ppReport3, PrintBand);
}

void TF_Titulo_Pagar_DataPagamento::ppDetailBand3BeforePrint(TQRBand&, bool& PrintBand) { imprimePago(ppReport1, PrintBand); }

void TF_Titulo_Pagar_DataPagamento::ppDetailBand5BeforePrint(TQRBand&, bool& PrintBand) { imprimePago(ppReport5, PrintBand); }

void TF_Titulo_Pagar_DataPagamento::ppDetailBand6BeforePrint(TQRBand&, bool& PrintBand) { imprimePago(ppRLayout_F, PrintBand); }

void TF_Titulo_Pagar_DataPagamento::ppGroupHeaderBand4BeforePrint(TQRBand&, bool&)
{
    ppReport4.ppLabelExtenso->Caption =
        QLatin1Char('(') + Extenso1.Texto(Q_Recibo_layoutA.FieldByName(QStringLiteral("VALOR")).AsCurrency()) + QLatin1Char(')');
}

}  // namespace zelva

// The dialog as layouts C and D show it: the demo title 2101, paid on
// 16/12/2026, with its company's queries open.
ZELVA_SCREEN(TF_Titulo_Pagar_DataPagamento,
             {.caption = "Informe a data", .openedBy = "o botão Recibo da lista de títulos a pagar (layouts C e D)"}, [] {
                 constexpr double kTituloDemonstracao = 2101;
                 auto dialogo = std::make_unique<zelva::TF_Titulo_Pagar_DataPagamento>();
                 dialogo->AbreEmpresa(1);
                 dialogo->SetDataPagamento(zelva::UltimaDataPagamento(kTituloDemonstracao));
                 return dialogo;
             })
