// The customer form's tab sheets: the controls of each, bound to the
// customer record or to a satellite list, in the order the users find
// them.
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "entities/customer/AbasCliente.h"
#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/registry/ControlesEntidade.h"
#include "entities/registry/EntidadeRegras.h"
#include "entities/registry/U_CepCadastro.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataValueEdits.h"
#include "platform/ui/Grid.h"

namespace zelva {

using namespace abas;

void TF_Entidade2_Cliente::montaDadosPessoais()
{
    tsDadosPessoais = pagina(PageControl1, "tsDadosPessoais", QStringLiteral("Dados pessoais"));
    QWidget* p = tsDadosPessoais;
    TDataSource* c = &dsCliente;
    Formulario f(p);

    dbtCodigoCliente = texto(p, "dbtCodigoCliente", c, "CODIGO_CLIENTE", 80);
    dbtRazaoSocial = texto(p, "dbtRazaoSocial", c, "RAZAO_SOCIAL", 360);
    // The origin tells whether the row is kept here ("C") or by another
    // system, which leaves it read-only.
    f.linha(QStringLiteral("Cliente"), {dbtCodigoCliente, dbtRazaoSocial, new QLabel(QStringLiteral("Origem"), p),
                                        texto(p, "dbtOrigem", c, "ORIGEM", 30)});
    Label5 = criaRotulo(p, "Label5", QStringLiteral("CNPJ"));
    dbeCGC = criaCampo<TDBMaskEdit>(p, "dbeCGC", c, "CGC");
    dbeCGC->setMinimumWidth(160);
    dbeInscricaoEstadual = criaCampo<TDBEdit>(p, "dbeInscricaoEstadual", c, "INSCRICAO_ESTADUAL");
    Label40 = criaRotulo(p, "Label40", QStringLiteral("Inscrição Municipal"));
    DBEdit21 = criaCampo<TDBEdit>(p, "DBEdit21", c, "INSCRICAO_MUNICIPAL");
    f.linha(Label5, {dbeCGC, new QLabel(QStringLiteral("Inscrição Estadual"), p), dbeInscricaoEstadual, Label40, DBEdit21});

    lblRegiao = criaRotulo(p, "lblRegiao", QStringLiteral("Região de Venda"));
    dbeRegiaoVenda = codigo(p, "dbeRegiaoVenda", c, "SEQUENCIAL_REGIAO_VENDA");
    sbPesquisaRegiao = criaBotaoPesquisa(p, "sbPesquisaRegiao", QStringLiteral("Pesquisa Região Venda"));
    sbCadastroRegiao = criaBotaoPesquisa(p, "sbCadastroRegiao", QStringLiteral("Cadastrar Região Venda"));
    sbCadastroRegiao->setText(QStringLiteral("+"));
    dbtRegiao = texto(p, "dbtRegiao", c, "DESCRICAO_REGIAO");
    f.linha(lblRegiao, {dbeRegiaoVenda, sbPesquisaRegiao, sbCadastroRegiao, dbtRegiao});

    lblSituacao = criaRotulo(p, "lblSituacao", QStringLiteral("Situação"));
    DBESITUACAO = codigo(p, "DBESITUACAO", c, "CODIGO_SITUACAO");
    sbPesquisaSituacao = criaBotaoPesquisa(p, "sbPesquisaSituacao", QStringLiteral("Pesquisa Situação"));
    sbCadastroSituacao = criaBotaoPesquisa(p, "sbCadastroSituacao", QStringLiteral("Cadastrar Situação"));
    sbCadastroSituacao->setText(QStringLiteral("+"));
    dbtSituacao = texto(p, "dbtSituacao", c, "DESCRICAO_SITUACAO");
    f.linha(lblSituacao, {DBESITUACAO, sbPesquisaSituacao, sbCadastroSituacao, dbtSituacao});

    DBEdit19 = codigo(p, "DBEdit19", c, "CODIGO_SETOR_ENTREGA");
    b_Setor = criaBotaoPesquisa(p, "b_Setor", QStringLiteral("Pesquisa Setor Entrega"));
    dbtSetor = texto(p, "dbtSetor", c, "DESCRICAO_SETOR_ENTREGA");
    f.linha(QStringLiteral("Setor Entrega"), {DBEdit19, b_Setor, dbtSetor});
    DBEdit20 = codigo(p, "DBEdit20", c, "CODIGO_TIPO_CADASTRO");
    b_tipo_cadastro = criaBotaoPesquisa(p, "b_tipo_cadastro", QStringLiteral("Pesquisa Tipo Cadastro"));
    dbtTipoCadastro = texto(p, "dbtTipoCadastro", c, "DESCRICAO_TIPO_CADASTRO");
    f.linha(QStringLiteral("Tipo Cadastro"), {DBEdit20, b_tipo_cadastro, dbtTipoCadastro});
    edtRota = codigo(p, "edtRota", c, "ID_CIDADE_REGIAO");
    edtRota->CharCase = ecUpperCase;
    btnRota = criaBotaoPesquisa(p, "btnRota", QStringLiteral("Pesquisa Rota"));
    txtRota = texto(p, "txtRota", c, "DESCRICAO_CIDADE_REGIAO");
    f.linha(QStringLiteral("Rota"), {edtRota, btnRota, txtRota});
    dbeJanelaEntrega = codigo(p, "dbeJanelaEntrega", c, "ID_JANELA_ENTREGA");
    b_JanelaEntrega = criaBotaoPesquisa(p, "b_JanelaEntrega", QStringLiteral("Pesquisa Janela de Entrega"));
    dbtJanelaEntrega = texto(p, "dbtJanelaEntrega", c, "DESCRICAO_JANELA_ENTREGA");
    f.linha(QStringLiteral("Janela de Entrega"), {dbeJanelaEntrega, b_JanelaEntrega, dbtJanelaEntrega});

    dbeCNPJMatriz = criaCampo<TDBMaskEdit>(p, "dbeCNPJMatriz", c, "CGC_MATRIZ");
    dbeCNPJMatriz->setMinimumWidth(160);
    f.linha(QStringLiteral("CNPJ Matriz"), {dbeCNPJMatriz});
    dbeContato = criaCampo<TDBEdit>(p, "dbeContato", c, "CONTATO");
    dbeCargoContato = criaCampo<TDBEdit>(p, "dbeCargoContato", c, "CARGO_CONTATO");
    f.linha(QStringLiteral("Contato"), {dbeContato, new QLabel(QStringLiteral("Cargo"), p), dbeCargoContato});
    dbePontoReferencia = criaCampo<TDBEdit>(p, "dbePontoReferencia", c, "PONTO_REFERENCIA");
    dbePontoReferencia->setMinimumWidth(420);
    f.linha(QStringLiteral("Ponto de Referência"), {dbePontoReferencia});
    DBCheckBox3 = criaMarca(p, "DBCheckBox3", c, "INCLUIR_TELEMARKETING", QStringLiteral("Incluir no Telemarketing"));
    DBCheckBox4 = criaMarca(p, "DBCheckBox4", c, "INCLUIR_TAXA_ADICIONAL",
                            QStringLiteral("Incluir Taxa Adicional para Vendas Abaixo do Valor Mínimo"));
    DBCheckBox10 = criaMarca(p, "DBCheckBox10", c, "CONSUMIDOR_FINAL", QStringLiteral("Consumidor Final"));
    f.inteira(criaLinha({DBCheckBox3, DBCheckBox4, DBCheckBox10}));

    // Credit: the limit asked for or granted, and how the credit is assessed.
    panLimiteCredito = new QFrame(p);
    panLimiteCredito->setObjectName(QStringLiteral("panLimiteCredito"));
    DBE_LimiteCliente = criaCampo<TDBEdit>(panLimiteCredito, "DBE_LimiteCliente", c, "LIMITE_CREDITO_AJUSTADO");
    DBE_LimiteCliente->setAlignment(Qt::AlignRight);
    DBE_LimiteCliente->setMaximumWidth(130);
    dbtInfoSituacao = texto(panLimiteCredito, "dbtInfoSituacao", c, "INFO_SITUACAO", 120);
    B_SolicitarCredito = new QPushButton(QStringLiteral("Solicitar Crédito"), panLimiteCredito);
    B_SolicitarCredito->setObjectName(QStringLiteral("B_SolicitarCredito"));
    auto* limite = criaLinha({new QLabel(QStringLiteral("Limite de Crédito"), panLimiteCredito), DBE_LimiteCliente,
                              dbtInfoSituacao, B_SolicitarCredito});
    limite->setContentsMargins(0, 0, 0, 0);
    panLimiteCredito->setLayout(limite);
    f.inteira(panLimiteCredito);
    PNL_LimiteCredHidden = new QFrame(p);
    PNL_LimiteCredHidden->setObjectName(QStringLiteral("PNL_LimiteCredHidden"));
    DBEditFormaAnaliseCredito = codigo(PNL_LimiteCredHidden, "DBEditFormaAnaliseCredito", c, "FORMA_ANALISE_CREDITO");
    b_formaAnaliseCredito =
        criaBotaoPesquisa(PNL_LimiteCredHidden, "b_formaAnaliseCredito", QStringLiteral("Pesquisa Forma de Análise de Crédito"));
    dbtFormaAnaliseCredito = texto(PNL_LimiteCredHidden, "dbtFormaAnaliseCredito", c, "DESC_FORMA_ANALISE_CREDITO");
    auto* analise = criaLinha({new QLabel(QStringLiteral("Forma de Análise de Crédito"), PNL_LimiteCredHidden),
                               DBEditFormaAnaliseCredito, b_formaAnaliseCredito, dbtFormaAnaliseCredito});
    analise->setContentsMargins(0, 0, 0, 0);
    PNL_LimiteCredHidden->setLayout(analise);
    f.inteira(PNL_LimiteCredHidden);

    auto* proprietarios = new QGroupBox(QStringLiteral("Proprietários"), p);
    proprietarios->setObjectName(QStringLiteral("gbProprietarios"));
    DBGrid10 = grade(proprietarios, "DBGrid10", &DS_Entidade2_Proprietario,
                     {{"NOME", "Nome", 260}, {"CPF_EXIBIDO", "CPF/CNPJ", 120}, {"PERCENTUAL", "Percentual", 90}});
    DBGrid10->setMaximumHeight(110);
    DBGrid10->setMinimumWidth(520);
    B_ADICIONA2 = botaoLista(proprietarios, "B_ADICIONA2", QStringLiteral("Adiciona"));
    B_MODIFICA2 = botaoLista(proprietarios, "B_MODIFICA2", QStringLiteral("Modifica"));
    B_EXCLUI2 = botaoLista(proprietarios, "B_EXCLUI2", QStringLiteral("Exclui"));
    proprietarios->setLayout(listaComBotoes(DBGrid10, {B_ADICIONA2, B_MODIFICA2, B_EXCLUI2}));
    SpeedButton20 = new QPushButton(QStringLiteral("&Anexar Arquivo"), p);
    SpeedButton20->setObjectName(QStringLiteral("SpeedButton20"));
    f.inteira(criaLinha({proprietarios, SpeedButton20}));
    p->setLayout(f.fim());
}

void TF_Entidade2_Cliente::montaEnderecos()
{
    tsEnderecoCobranca = pagina(PageControl1, "tsEnderecoCobranca", QStringLiteral("Endereços"));
    QWidget* p = tsEnderecoCobranca;
    TDataSource* c = &dsCliente;

    auto* cobranca = new QGroupBox(QStringLiteral("Cobrança"), p);
    cobranca->setObjectName(QStringLiteral("gbCobranca"));
    Formulario fc(cobranca);
    dbeCEP = criaCampo<TDBMaskEdit>(cobranca, "dbeCEP", c, "CEP_COBRANCA");
    dbeCEP->SetEditMask(MascaraEdicao(QString::fromLatin1(kMascaraCep)));
    dbeCEP->setMaximumWidth(90);
    btnPesquisaCEPCobranca = criaBotaoPesquisa(cobranca, "btnPesquisaCEPCobranca", QStringLiteral("Pesquisa CEP"));
    btnPesquisaCEPCobranca->setEnabled(false);
    sbPesquisaCEP = criaBotaoPesquisa(cobranca, "sbPesquisaCEP", QStringLiteral("Pesquisa CEP cadastrado"));
    fc.linha(QStringLiteral("CEP"), {dbeCEP, btnPesquisaCEPCobranca, sbPesquisaCEP});
    dbeEndereco = criaCampo<TDBEdit>(cobranca, "dbeEndereco", c, "ENDERECO_COBRANCA");
    dbeEndereco->setMinimumWidth(300);
    dbeNumeroCobranca = criaCampo<TDBEdit>(cobranca, "dbeNumeroCobranca", c, "NUMERO_COBRANCA");
    dbeNumeroCobranca->setMaximumWidth(80);
    fc.linha(QStringLiteral("Endereço"), {dbeEndereco, new QLabel(QStringLiteral("Número"), cobranca), dbeNumeroCobranca});
    dbeBairro = criaCampo<TDBEdit>(cobranca, "dbeBairro", c, "BAIRRO_COBRANCA");
    fc.linha(QStringLiteral("Bairro"), {dbeBairro});
    dbeCidade = criaCampo<TDBEdit>(cobranca, "dbeCidade", c, "CIDADE_COBRANCA");
    dbeUF = criaCampo<TDBMaskEdit>(cobranca, "dbeUF", c, "UF_COBRANCA");
    dbeUF->SetEditMask(MascaraEdicao(QStringLiteral(">ll")));
    dbeUF->setMaximumWidth(40);
    fc.linha(QStringLiteral("Cidade"), {dbeCidade, new QLabel(QStringLiteral("UF"), cobranca), dbeUF});
    dbeCnpjCobranca = criaCampo<TDBEdit>(cobranca, "dbeCnpjCobranca", c, "CNPJ_COBRANCA");
    dbeFoneCobranca = criaCampo<TDBEdit>(cobranca, "dbeFoneCobranca", c, "FONE_COBRANCA");
    fc.linha(QStringLiteral("CNPJ/CPF"), {dbeCnpjCobranca, new QLabel(QStringLiteral("Telefone"), cobranca), dbeFoneCobranca});
    dbeEmailCobranca = criaCampo<TDBEdit>(cobranca, "dbeEmailCobranca", c, "E_MAIL_COBRANCA");
    dbeEmailCobranca->setMinimumWidth(300);
    fc.linha(QStringLiteral("E-Mail"), {dbeEmailCobranca});
    dbeLatitudeCobranca = criaCampo<TDBEdit>(cobranca, "dbeLatitudeCobranca", c, "LATITUDE_COBRANCA");
    dbeLongitudeCobranca = criaCampo<TDBEdit>(cobranca, "dbeLongitudeCobranca", c, "LONGITUDE_COBRANCA");
    btnMapsCobranca = criaBotaoPesquisa(cobranca, "btnMapsCobranca", QStringLiteral("Visualizar Localização"));
    btnMapsCobranca->setText(QStringLiteral("Mapa"));
    fc.linha(QStringLiteral("Latitude"),
             {dbeLatitudeCobranca, new QLabel(QStringLiteral("Longitude"), cobranca), dbeLongitudeCobranca, btnMapsCobranca});
    cobranca->setLayout(fc.fim());

    auto* principal = new QGroupBox(QStringLiteral("Principal"), p);
    principal->setObjectName(QStringLiteral("gbPrincipal"));
    Formulario fp(principal);
    dbeLatitude = criaCampo<TDBEdit>(principal, "dbeLatitude", c, "LATITUDE");
    dbeLongitude = criaCampo<TDBEdit>(principal, "dbeLongitude", c, "LONGITUDE");
    btnMapsPrincipal = criaBotaoPesquisa(principal, "btnMapsPrincipal", QStringLiteral("Visualizar Localização"));
    btnMapsPrincipal->setText(QStringLiteral("Mapa"));
    fp.linha(QStringLiteral("Latitude"),
             {dbeLatitude, new QLabel(QStringLiteral("Longitude"), principal), dbeLongitude, btnMapsPrincipal});
    principal->setLayout(fp.fim());

    auto* locais = new QGroupBox(QStringLiteral("Local de Entrega"), p);
    locais->setObjectName(QStringLiteral("gbLocalEntrega"));
    view_LocalEntrega = grade(locais, "view_LocalEntrega", &dsLocalEntrega,
                              {{"CODIGO_LOCAL", "Local", 50}, {"ENDERECO", "Endereço", 220}, {"NUMERO", "Número", 60},
                               {"BAIRRO", "Bairro", 120}, {"CIDADE", "Cidade", 120}, {"UF", "UF", 30}, {"CEP", "CEP", 80},
                               {"LOCALIZACAO", "Localizacao", 80}});
    SpeedButton2 = botaoLista(locais, "SpeedButton2", QStringLiteral("&Adiciona"));
    SpeedButton4 = botaoLista(locais, "SpeedButton4", QStringLiteral("&Modifica"));
    SpeedButton5 = botaoLista(locais, "SpeedButton5", QStringLiteral("&Exclui"));
    locais->setLayout(listaComBotoes(view_LocalEntrega, {SpeedButton2, SpeedButton4, SpeedButton5}));

    auto* v = new QVBoxLayout(p);
    auto* topo = new QHBoxLayout;
    topo->addWidget(cobranca, 3);
    topo->addWidget(principal, 2, Qt::AlignTop);
    v->addLayout(topo);
    v->addWidget(locais, 1);
}

void TF_Entidade2_Cliente::montaPreferencias()
{
    montaCredito();

    tsPreferencias = pagina(PageControl1, "tsPreferencias", QStringLiteral("Preferências"));
    QWidget* p = tsPreferencias;
    TDataSource* c = &dsCliente;
    Formulario f(p);
    DBETIPOTAB = codigo(p, "DBETIPOTAB", c, "ID_TIPO_TABELA");
    b_tipo_tabela = criaBotaoPesquisa(p, "b_tipo_tabela", QStringLiteral("Pesquisa Tipo de Tabela"));
    b_cad_tipo_tabela = criaBotaoPesquisa(p, "b_cad_tipo_tabela", QStringLiteral("Cadastrar Tipo de Tabela"));
    b_cad_tipo_tabela->setText(QStringLiteral("+"));
    dbtTipoTabela = texto(p, "dbtTipoTabela", c, "DESCRICAO_TIPO_TABELA", 200);
    dbeTipoFaturamento = codigo(p, "dbeTipoFaturamento", c, "ID_TIPO_FATURAMENTO");
    b_TipoFaturamento = criaBotaoPesquisa(p, "b_TipoFaturamento", QStringLiteral("Pesquisa Tipo Faturamento"));
    dbtTipoFaturamento = texto(p, "dbtTipoFaturamento", c, "DESCRICAO_TIPO_FATURAMENTO", 200);
    f.linha(QStringLiteral("Tipo Tabela"), {DBETIPOTAB, b_tipo_tabela, b_cad_tipo_tabela, dbtTipoTabela,
                                            new QLabel(QStringLiteral("Tipo Faturamento"), p), dbeTipoFaturamento,
                                            b_TipoFaturamento, dbtTipoFaturamento});
    dbeNumeroTabela = codigo(p, "dbeNumeroTabela", c, "NUMERO_TABELA");
    auto* troca = codigo(p, "dbeTipoTroca", c, "TIPO_TROCA");
    auto* especie = codigo(p, "dbeEspeciePagamento", c, "ESPECIE_PAGAMENTO");
    auto* mora = codigo(p, "dbePercentualMora", c, "PERCENTUAL_MORA_DIARIA");
    f.linha(QStringLiteral("Tabela de Preço"), {dbeNumeroTabela, new QLabel(QStringLiteral("Tipo Troca"), p), troca,
                                                new QLabel(QStringLiteral("Espécie Pagamento"), p), especie,
                                                new QLabel(QStringLiteral("Mora Diária (%)"), p), mora});
    cxDBCB_HorarioRecebimento = criaCampo<TDBComboBox>(p, "cxDBCB_HorarioRecebimento", c, "HORARIO_RECEBIMENTO");
    cxDBCB_HorarioRecebimento->SetStyle(csDropDown);
    cxDBCB_HorarioRecebimento->setMinimumWidth(160);
    f.linha(QStringLiteral("Horário Recebimento"), {cxDBCB_HorarioRecebimento});
    DBCkB_Calcula_Icmsst_Antecipado = criaMarca(p, "DBCkB_Calcula_Icmsst_Antecipado", c, "CALCULA_ICMSST_ANTECIPADO",
                                                QStringLiteral("Não calcula Antecipação do ICMS ST"));
    RdG_MotivoAntecipacaoICMSST = criaCampo<TDBRadioGroup>(p, "RdG_MotivoAntecipacaoICMSST", c, "MOTIVO_ICMSST_ANTECIPADO");
    RdG_MotivoAntecipacaoICMSST->setTitle(QStringLiteral("Motivo"));
    RdG_MotivoAntecipacaoICMSST->SetItems({QStringLiteral("Possui Liminar"), QStringLiteral("Envia Guia Paga")});
    RdG_MotivoAntecipacaoICMSST->SetValues({QStringLiteral("0"), QStringLiteral("1")});
    f.inteira(criaLinha({DBCkB_Calcula_Icmsst_Antecipado, RdG_MotivoAntecipacaoICMSST}));

    PgCtrl_Preferencias = new QTabWidget(p);
    PgCtrl_Preferencias->setObjectName(QStringLiteral("PgCtrl_Preferencias"));
    tsEspecieCobranca = pagina(PgCtrl_Preferencias, "tsEspecieCobranca", QStringLiteral("Espécie Cobrança"));
    dbgEspecieCobranca = grade(tsEspecieCobranca, "dbgEspecieCobranca", &DS_Especie_Cobranca,
                               {{"ID_ESPECIE_COBRANCA", "Código", 60}, {"DESCRICAO", "Espécie de Cobrança", 260},
                                {"PADRAO_TEXTO", "Padrão", 60}});
    SpeedButton11 = botaoLista(tsEspecieCobranca, "SpeedButton11", QStringLiteral("Adiciona"));
    SpeedButton12 = botaoLista(tsEspecieCobranca, "SpeedButton12", QStringLiteral("Modifica"));
    SpeedButton13 = botaoLista(tsEspecieCobranca, "SpeedButton13", QStringLiteral("Exclui"));
    tsEspecieCobranca->setLayout(listaComBotoes(dbgEspecieCobranca, {SpeedButton11, SpeedButton12, SpeedButton13}));
    tsInstrucaoCobranca = pagina(PgCtrl_Preferencias, "tsInstrucaoCobranca", QStringLiteral("Instrução Cobrança"));
    dbgInstrucaoCobranca = grade(tsInstrucaoCobranca, "dbgInstrucaoCobranca", &DS_Instrucao_Cliente,
                                 {{"CODIGO_INSTRUCAO_COBRANCA", "Código", 60}, {"DESCRICAO", "Instrução", 240},
                                  {"COMPLEMENTO", "Complemento", 200}});
    SpeedButton7 = botaoLista(tsInstrucaoCobranca, "SpeedButton7", QStringLiteral("&Adiciona"));
    SpeedButton9 = botaoLista(tsInstrucaoCobranca, "SpeedButton9", QStringLiteral("&Modifica"));
    SpeedButton10 = botaoLista(tsInstrucaoCobranca, "SpeedButton10", QStringLiteral("&Exclui"));
    tsInstrucaoCobranca->setLayout(listaComBotoes(dbgInstrucaoCobranca, {SpeedButton7, SpeedButton9, SpeedButton10}));
    montaLinhaProduto();
    montaDiasFixos();
    montaModeloEtiqueta();
    montaCategoriaPedido();
    montaTabelaPreco();
    tsFrete = pagina(PgCtrl_Preferencias, "tsFrete", QStringLiteral("Frete"));
    Formulario ff(tsFrete);
    chkCobrarFreteVenda = criaMarca(tsFrete, "chkCobrarFreteVenda", c, "COBRAR_FRETE_VENDA", QStringLiteral("Cobrar Frete Venda"));
    ff.inteira(chkCobrarFreteVenda);
    cmdCombobox = criaCampo<TDBLookupComboBox>(tsFrete, "cmdCombobox", c, "CODIGO_MODALIDADE_FRETE");
    cmdCombobox->SetListSource(&DS_ModalidadeFrete);
    cmdCombobox->SetKeyField(QStringLiteral("CODIGO_MODALIDADE_FRETE"));
    cmdCombobox->SetListField(QStringLiteral("DESCRICAO_MODALIDADE"));
    cmdCombobox->setMinimumWidth(360);
    ff.linha(QStringLiteral("Modalidade Frete"), {cmdCombobox});
    tsFrete->setLayout(ff.fim());
    montaCNAE();
    auto* v = new QVBoxLayout(p);
    v->addLayout(f.fim());
    v->addWidget(PgCtrl_Preferencias, 1);
}

void TF_Entidade2_Cliente::montaOutrasAbas()
{
    TDataSource* c = &dsCliente;
    montaCND();

    tabSuframa = pagina(PageControl1, "tabSuframa", QStringLiteral("Suframa"));
    Formulario fs(tabSuframa);
    dbeSuframa = criaCampo<TDBEdit>(tabSuframa, "dbeSuframa", c, "SUFRAMA");
    fs.linha(QStringLiteral("Suframa"),
             {dbeSuframa, new QLabel(QStringLiteral("Validade"), tabSuframa),
              criaCampo<TDBDateEdit>(tabSuframa, "dbeValidadeSuframa", c, "DATA_VALIDADE_SUFRAMA")});
    DBCheckBox7 = criaMarca(tabSuframa, "DBCheckBox7", c, "BENEFICIO_PIS_COFINS", QStringLiteral("Benefício PIS / COFINS "));
    DBCheckBox8 = criaMarca(tabSuframa, "DBCheckBox8", c, "OBS_PIS_COFINS_BENEFICIO", QStringLiteral("Exibir observações corpo nota"));
    fs.inteira(criaLinha({DBCheckBox7, DBCheckBox8}));
    DBNumEdit1 = codigo(tabSuframa, "DBNumEdit1", c, "ALIQUOTA_PIS");
    DBNumEdit2 = codigo(tabSuframa, "DBNumEdit2", c, "ALIQUOTA_COFINS");
    fs.linha(QStringLiteral("PIS"), {DBNumEdit1, new QLabel(QStringLiteral("%"), tabSuframa),
                                     new QLabel(QStringLiteral("COFINS"), tabSuframa), DBNumEdit2,
                                     new QLabel(QStringLiteral("%"), tabSuframa)});
    tabSuframa->setLayout(fs.fim());

    montaInfoComerciais();
    montaContabilidade();

    tsRede = pagina(PageControl1, "tsRede", QStringLiteral("Rede"));
    Formulario fr(tsRede);
    dbtMatriz = texto(tsRede, "dbtMatriz", &dsMatriz, "NOME", 320);
    dbtCnpjMatriz = texto(tsRede, "dbtCnpjMatriz", &dsMatriz, "CGC_MATRIZ", 140);
    fr.linha(QStringLiteral("Matriz"), {dbtMatriz, dbtCnpjMatriz});
    dbgRede = grade(tsRede, "dbgRede", &dsFilial, {{"CPF_CNPJ", "CNPJ", 140}, {"NOME", "Nome", 300}, {"FANTASIA", "Fantasia", 160}});
    fr.inteira(dbgRede);
    tsRede->setLayout(fr.fim());

    // Never shown: the family/group list is reached through code alone.
    tsFamiliaGrupo = pagina(PageControl1, "tsFamiliaGrupo", QStringLiteral("Família/Grupo"));
    dbgFamiliaGrupo = grade(tsFamiliaGrupo, "dbgFamiliaGrupo", &dsGrupoCliente,
                            {{"NOME_FAMILIA", "Família", 200}, {"NOME_GRUPO", "Grupo", 200}});
    sbInsFamiliaGrupo = botaoLista(tsFamiliaGrupo, "sbInsFamiliaGrupo", QStringLiteral("Adiciona"));
    sbEditFamiliaGrupo = botaoLista(tsFamiliaGrupo, "sbEditFamiliaGrupo", QStringLiteral("Modifica"));
    sbDelFamiliaGrupo = botaoLista(tsFamiliaGrupo, "sbDelFamiliaGrupo", QStringLiteral("Exclui"));
    tsFamiliaGrupo->setLayout(listaComBotoes(dbgFamiliaGrupo, {sbInsFamiliaGrupo, sbEditFamiliaGrupo, sbDelFamiliaGrupo}));
    PageControl1->setTabVisible(PageControl1->indexOf(tsFamiliaGrupo), false);

    TbsCliente_Repres = pagina(PageControl1, "TbsCliente_Repres", QStringLiteral("Agentes de Vendas"));
    dbgClienteRepresentante = grade(TbsCliente_Repres, "dbgClienteRepresentante", &DS_ClienteRepresentante,
                                    {{"CODIGO_REPRESENTANTE", "Código", 60}, {"FANTASIA", "Fantasia", 200},
                                     {"ROTA_VISITA", "Rota", 70}, {"SEQUENCIA_VISITA", "Seq. Visita", 70},
                                     {"DESCRICAO_PERIODICIDADE", "Periodicidade", 90}, {"DESC_DIA_VISITA", "Dia Semana", 80},
                                     {"DESC_DIA_VISITA2", "Dia Semana 2", 80}, {"DIA_MES_VISITA", "Dia do Mês", 70}});
    SpeedButton1 = botaoLista(TbsCliente_Repres, "SpeedButton1", QStringLiteral("Adiciona"));
    SpeedButton8 = botaoLista(TbsCliente_Repres, "SpeedButton8", QStringLiteral("Modifica"));
    SpeedButton3 = botaoLista(TbsCliente_Repres, "SpeedButton3", QStringLiteral("Exclui"));
    SpeedButton17 = botaoLista(TbsCliente_Repres, "SpeedButton17", QStringLiteral("Detalhes"));
    TbsCliente_Repres->setLayout(listaComBotoes(dbgClienteRepresentante, {SpeedButton1, SpeedButton8, SpeedButton3, SpeedButton17}));

    TsHitorico_Bloqueio = pagina(PageControl1, "TsHitorico_Bloqueio", QStringLiteral("Bloqueios"));
    dbgBloqueio = grade(TsHitorico_Bloqueio, "dbgBloqueio", &DS_Bloqueio,
                        {{"DATA", "Data", 130}, {"MOTIVO", "Motivo", 300}, {"DESCRICAO_TIPO", "Tipo", 100}, {"USUARIO", "Usuário", 100}});
    (new QVBoxLayout(TsHitorico_Bloqueio))->addWidget(dbgBloqueio);

    TabSheet1 = pagina(PageControl1, "TabSheet1", QStringLiteral("Ocorrências"));
    dbgOcorrencia = grade(TabSheet1, "dbgOcorrencia", &DS_Ocorrencia,
                          {{"DATA", "Data", 130}, {"DESC_TIPO_CONSULTA", "Tipo", 110}, {"HISTORICO_REDUZIDO", "Histórico", 380},
                           {"USUARIO", "Usuário", 90}});
    SpeedButton14 = botaoLista(TabSheet1, "SpeedButton14", QStringLiteral("Adiciona"));
    SpeedButton15 = botaoLista(TabSheet1, "SpeedButton15", QStringLiteral("Modifica"));
    SpeedButton16 = botaoLista(TabSheet1, "SpeedButton16", QStringLiteral("Exclui"));
    btnAbrirAnexo = botaoLista(TabSheet1, "btnAbrirAnexo", QStringLiteral("&Abrir Anexo"));
    TabSheet1->setLayout(listaComBotoes(dbgOcorrencia, {SpeedButton14, SpeedButton15, SpeedButton16, btnAbrirAnexo}));

    montaProprietarios();
    TabPropriedade = pagina(PageControl1, "TabPropriedade", QStringLiteral("Propriedades Rurais"));
    DBGrid13 = grade(TabPropriedade, "DBGrid13", &DS_Propriedade,
                     {{"CODIGO_PROPRIEDADE_RURAL", "Código", 60}, {"NOME", "Nome", 220}, {"CIDADE", "Cidade", 140},
                      {"UF", "UF", 40}, {"ENDERECO", "Endereço", 220}, {"CEP", "CEP", 90}});
    b_add_propriedade = botaoLista(TabPropriedade, "b_add_propriedade", QStringLiteral("Adiciona"));
    b_mod_propriedade = botaoLista(TabPropriedade, "b_mod_propriedade", QStringLiteral("Modifica"));
    b_exclui_propriedade = botaoLista(TabPropriedade, "b_exclui_propriedade", QStringLiteral("Exclui"));
    TabPropriedade->setLayout(listaComBotoes(DBGrid13, {b_add_propriedade, b_mod_propriedade, b_exclui_propriedade}));
    montaContatosSecoes();

    montaECF();

    tabObservacoes = pagina(PageControl1, "tabObservacoes", QStringLiteral("Observações"));
    dbmObservacao = criaCampo<TDBMemo>(tabObservacoes, "dbmObservacao", c, "OBSERVACAO");
    (new QVBoxLayout(tabObservacoes))->addWidget(dbmObservacao);
}

}  // namespace zelva
