# zelva_unity(<target>): with ZELVA_UNITY_BUILD the target compiles its units
# in batches of ZELVA_UNITY_BATCH, less the units listed below (a name ending
# in / lists a folder). Each of them defines a helper, a type or a constant
# that another unit of its target defines too, each in an anonymous
# namespace of its own, which a batch would share. Such a unit is compiled
# apart rather than renamed: the batches are CI's choice, not the code's. A
# unit that comes to clash fails CI's build with the compiler's redefinition
# error, which names the unit to add here.
set(ZELVA_UNITY_APART
  # Every package registers itself with a registrar of the same name.
  src/platform/embedded/packages/
  # The others, one by one.
  src/bankfiles/payment/cnab240/U_GeraPagamentoEletronicoBrasil.cpp
  src/bankfiles/payment/cnab240/U_GeraPagamentoEletronicoCNAB240.cpp
  src/bankfiles/payment/cnab240/U_GeraPagamentoEletronicoHSBC.cpp
  src/bankfiles/payment/cnab240/U_GeraPagamentoEletronicoItau.cpp
  src/bankfiles/payment/cnab240/U_GeraPagamentoEletronicoReal.cpp
  src/bankfiles/payment/cnab240/U_GeraPagamentoEletronicoSantander.cpp
  src/bankfiles/return/pagfor/U_ProcessarRetornoBradesco.cpp
  src/bankfiles/return/safra/U_ProcessarRetornoSafra.cpp
  src/bankfiles/return/unibanco/U_ProcessarRetornoUnibanco.cpp
  src/boletos/cheques/U_Rel_Cheque_Emitido.cpp
  src/boletos/engine/files/Cnab400Itau.cpp
  src/boletos/generation/ObservacaoTitulo.cpp
  src/boletos/generation/U_EdocImpressaoBoleto.cpp
  src/boletos/layouts/zbBoleto5.cpp
  src/entities/customer/Entidade2ClienteContabil.cpp
  src/entities/customer/Entidade2ClienteContatos.cpp
  src/entities/customer/Entidade2ClienteExportacao.cpp
  src/entities/customer/Entidade2ClienteFiscal.cpp
  src/entities/customer/Entidade2ClientePreferencias.cpp
  src/entities/customer/Entidade2ClienteProprietarios.cpp
  src/entities/customer/U_Entidade2ClienteContaCategoria.cpp
  src/entities/registry/U_Entidade2.cpp
  src/frame/filters/C_FiltroGlobal.cpp
  src/frame/forms/C_EntryGrid2.cpp
  src/frame/forms/C_EntryGrid5.cpp
  src/frame/layout/RecordLine.cpp
  src/host/RetornoJob.cpp
  src/payables/FormaLancamento.cpp
  src/payables/ModalidadeTelaMontagem.cpp
  src/payables/U_AprovacaoTituloPagarDetalhe.cpp
  src/payables/U_Relatorio_Titulo_Pagar.cpp
  src/payables/U_Titulo_Pagar.cpp
  src/payables/U_Titulo_Pagar_Detalhe_Modalidade.cpp
  src/platform/embedded/EmbeddedConnection.cpp
  src/platform/embedded/OracleFunctions.cpp
  src/platform/report/ReportViewer.cpp
  src/platform/ui/QueryModel.cpp
  src/receivables/settlement/BaixaTitulos.cpp
  src/receivables/settlement/U_Recebimento_Titulo.cpp
  tests/bankfiles/payment/EveryWriter_test.cpp
  tests/bankfiles/payment/PaymentRun_test.cpp
  tests/bankfiles/payment/citibank/CitibankArquivo_test.cpp
  tests/bankfiles/payment/cnab240/BradescoCnab240Arquivo_test.cpp
  tests/bankfiles/payment/cnab240/BrasilArquivo_test.cpp
  tests/bankfiles/payment/cnab240/Cnab240Arquivo_test.cpp
  tests/bankfiles/payment/cnab240/HSBCArquivo_test.cpp
  tests/bankfiles/payment/cnab240/ItauArquivo_test.cpp
  tests/bankfiles/payment/cnab240/RealArquivo_test.cpp
  tests/bankfiles/payment/cnab240/SantanderArquivo_test.cpp
  tests/bankfiles/payment/pagfor/PagforArquivo_test.cpp
  tests/bankfiles/payment/safra/SafraArquivo_test.cpp
  tests/bankfiles/payment/unibanco/UnibancoArquivo_test.cpp
  tests/bankfiles/return/Readers_test.cpp
  tests/banking/U_TipoCodBar_test.cpp
  tests/banking/U_Transferencia_Manual_test.cpp
  tests/boletos/checks/HomologacaoBoleto_test.cpp
  tests/boletos/engine/zbTitulo_test.cpp
  tests/boletos/generation/CobreBemX_test.cpp
  tests/boletos/generation/DuplicataPadrao_test.cpp
  tests/boletos/generation/U_EdocImpressaoBoleto_test.cpp
  tests/boletos/registration/PlugBoleto_test.cpp
  tests/entities/roles/U_Entidade2_Fornecedor_test.cpp
  tests/frame/FiscalRoutines_test.cpp
  tests/frame/filters/Filtros_test.cpp
  tests/frame/forms/EntryGrid_test.cpp
  tests/frame/search/Pesquisa_test.cpp
  tests/frame/text/CodigoFebraban_test.cpp
  tests/frame/text/SqlBlocks_test.cpp
  tests/frame/text/TextRoutines_test.cpp
  tests/host/LibraryLoader_test.cpp
  tests/host/RemessaJob_test.cpp
  tests/payables/ChavePix_test.cpp
  tests/payables/CodigoBarrasFebraban_test.cpp
  tests/payables/FormaLancamento_test.cpp
  tests/payables/LeituraCodBar_test.cpp
  tests/payables/ModalidadeBancosConsulta_test.cpp
  tests/payables/RegrasModalidade_test.cpp
  tests/platform/database/DataEvents_test.cpp
  tests/platform/database/FieldCurrency_test.cpp
  tests/platform/database/FieldText_test.cpp
  tests/platform/database/MasterDetail_test.cpp
  tests/platform/database/OwnFields_test.cpp
  tests/platform/database/Query_test.cpp
  tests/platform/embedded/SchemaFingerprint_test.cpp
  tests/platform/report/U_Preview_test.cpp
  tests/platform/ui/Grid_test.cpp
  tests/platform/validators/Extenso_test.cpp
  tests/receivables/settlement/U_Recebimento_Titulo_Conversao_test.cpp
  tests/receivables/settlement/U_Recebimento_Titulo_test.cpp
)

function(zelva_unity target)
  if(NOT ZELVA_UNITY_BUILD)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ZELVA_UNITY_BATCH})
  get_target_property(sources ${target} SOURCES)
  foreach(source ${sources})
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
    get_filename_component(folder ${relative} DIRECTORY)
    if(relative IN_LIST ZELVA_UNITY_APART OR "${folder}/" IN_LIST ZELVA_UNITY_APART)
      set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()
