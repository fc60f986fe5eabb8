# zelva_unity(<target>): with ZELVA_UNITY_BUILD the target compiles its units
# in batches of ZELVA_UNITY_BATCH, less the units listed below (a name ending
# in / lists a folder). A batch is one unit to the compiler, so two of its
# units that each define a helper, a type or a constant of the same name in
# an anonymous namespace clash. The tests take their shared helpers from
# tests/support; each unit below defines one that another unit of its target
# defines too, and is compiled apart rather than renamed. A batch that comes
# to clash is built unit by unit for its own target (scripts/build), and the
# compiler's redefinition error names the unit to rename or to add here.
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
  src/platform/report/ReportPages.cpp
  src/platform/report/ReportViewer.cpp
  src/platform/report/StandardFontPdf.cpp
  src/platform/ui/QueryModel.cpp
  src/receivables/settlement/BaixaTitulos.cpp
  src/receivables/settlement/U_Recebimento_Titulo.cpp
)

# The targets whose batches failed in this build folder, which scripts/build
# then builds unit by unit, the other targets keeping their batches.
set(ZELVA_UNITY_SKIP "" CACHE STRING "Targets compiled unit by unit in a unity build")

function(zelva_unity target)
  if(NOT ZELVA_UNITY_BUILD OR target IN_LIST ZELVA_UNITY_SKIP)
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
