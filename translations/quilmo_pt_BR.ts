<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CommandLine</name>
    <message>
        <source>answer every question with yes (update, flash)</source>
        <translation>responder sim a todas as perguntas (update, flash)</translation>
    </message>
    <message>
        <source>print one JSON object on stdout, no progress</source>
        <translation>imprimir um objeto JSON no stdout, sem progresso</translation>
    </message>
    <message>
        <source>print only failures</source>
        <translation>imprimir só as falhas</translation>
    </message>
    <message>
        <source>flash: refuse a file with another SHA-256 digest
(64 hexadecimal characters) before anything is sent</source>
        <translation>flash: recusar um arquivo com outro resumo SHA-256
(64 caracteres hexadecimais) antes de enviar qualquer coisa</translation>
    </message>
    <message>
        <source>wait for a unit to be plugged in (no limit without SECONDS)
instead of ending with exit code 3</source>
        <translation>esperar que um controlador seja conectado (sem limite sem SECONDS)
em vez de terminar com o código de saída 3</translation>
    </message>
    <message>
        <source>update, with --wait: N units one after another, each
plugged in after the last has finished (0: until stopped)</source>
        <translation>update, com --wait: N controladores um após o outro, cada um
conectado depois que o anterior terminou (0: até ser parado)</translation>
    </message>
    <message>
        <source>the help of the program or of a command</source>
        <translation>a ajuda do programa ou de um comando</translation>
    </message>
    <message>
        <source>the updater&apos;s version</source>
        <translation>a versão do atualizador</translation>
    </message>
    <message>
        <source>every unit found: type, halves, firmware version</source>
        <translation>cada controlador encontrado: tipo, metades, versão do firmware</translation>
    </message>
    <message>
        <source>Lists every unit found: its type, the path of each half and its firmware version,
and, for a unit that could not be opened, why.</source>
        <translation>Lista cada controlador encontrado: seu tipo, o caminho de cada metade e sua versão do firmware,
e, para um controlador que não pôde ser aberto, por quê.</translation>
    </message>
    <message>
        <source>the unit&apos;s firmware against the update server&apos;s latest</source>
        <translation>o firmware do controlador frente ao mais recente do servidor de atualização</translation>
    </message>
    <message>
        <source>Shows the unit&apos;s firmware version, the update server&apos;s latest for its model,
whether that is newer, and its change log; also a newer updater build, if any.
Changes nothing.</source>
        <translation>Mostra a versão do firmware do controlador, a mais recente do servidor para o seu modelo,
se ela é mais nova, e o seu registro de alterações; também uma versão mais nova do atualizador, se houver.
Não altera nada.</translation>
    </message>
    <message>
        <source>the whole online update: check, question, download, transfer, install</source>
        <translation>a atualização on-line completa: verificação, pergunta, download, transferência, instalação</translation>
    </message>
    <message>
        <source>send a local firmware image to the unit (no network)</source>
        <translation>enviar uma imagem de firmware local ao controlador (sem rede)</translation>
    </message>
    <message>
        <source>Asks whether to flash the unit with FILE, then sends FILE to the unit
and follows the unit while it installs. No network.</source>
        <translation>Pergunta se FILE deve ser gravado no controlador, depois envia FILE ao controlador
e o acompanha enquanto ele instala. Sem rede.</translation>
    </message>
    <message>
        <source>download the unit&apos;s log</source>
        <translation>baixar o log do controlador</translation>
    </message>
    <message>
        <source>Downloads the unit&apos;s log into FILE (default: &lt;start time&gt;_log.enc in the
current folder, the name the window gives it).</source>
        <translation>Baixa o log do controlador em FILE (padrão: &lt;hora de início&gt;_log.enc na
pasta atual, o nome que a janela lhe dá).</translation>
    </message>
    <message>
        <source>the updates done on this computer</source>
        <translation>as atualizações feitas neste computador</translation>
    </message>
    <message>
        <source>Lists the updates done on this computer, newest first: the unit, the versions,
how each ended and what the unit reported at the next update or check.</source>
        <translation>Lista as atualizações feitas neste computador, a mais recente primeiro: o controlador, as versões,
como cada uma terminou e o que o controlador informou na atualização ou verificação seguinte.</translation>
    </message>
    <message>
        <source>Exit codes:</source>
        <translation>Códigos de saída:</translation>
    </message>
    <message>
        <source>  0    done (or units listed, or a newer version found by check)
  1    a failure, or bad usage
  2    nothing to do (up to date, or the question answered No)
  3    no unit found
  130  stopped by the user before anything was sent
</source>
        <translation>  0    concluído (ou controladores listados, ou uma versão mais nova encontrada por check)
  1    uma falha, ou uso incorreto
  2    nada a fazer (atualizado, ou a pergunta respondida com Não)
  3    nenhum controlador encontrado
  130  parado pelo usuário antes de qualquer envio
</translation>
    </message>
    <message>
        <source>; see &apos;quilmo-cli %1 --help&apos;</source>
        <translation>; veja &apos;quilmo-cli %1 --help&apos;</translation>
    </message>
    <message>
        <source>; see &apos;quilmo-cli --help&apos;</source>
        <translation>; veja &apos;quilmo-cli --help&apos;</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 não aceita valor</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <source>%1 is not an option of %2</source>
        <translation>%1 não é uma opção de %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 foi dado mais de uma vez</translation>
    </message>
    <message>
        <source>--sha256 needs 64 hexadecimal characters, not &apos;%1&apos;</source>
        <translation>--sha256 precisa de 64 caracteres hexadecimais, não &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--wait=SECONDS needs a whole number of seconds above 0, not &apos;%1&apos;</source>
        <translation>--wait=SECONDS precisa de um número inteiro de segundos acima de 0, não &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--repeat needs a whole number of units (0: until stopped), not &apos;%1&apos;</source>
        <translation>--repeat precisa de um número inteiro de controladores (0: até ser parado), não &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--repeat needs --wait: each unit after the first is plugged in</source>
        <translation>--repeat precisa de --wait: cada controlador depois do primeiro é conectado</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando desconhecido &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nenhum comando dado</translation>
    </message>
    <message>
        <source>--version takes no other option</source>
        <translation>--version não aceita outra opção</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs FILE</source>
        <translation>%1 precisa de FILE</translation>
    </message>
    <message>
        <source>FILE must not be empty</source>
        <translation>FILE não pode estar vazio</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>The Quilmo updater from a terminal: finds a connected Quilmo DJ controller
over USB HID, checks the update server and writes firmware into the unit.</source>
        <translation>O atualizador Quilmo no terminal: encontra um controlador DJ Quilmo conectado
por USB HID, verifica o servidor de atualização e grava o firmware no controlador.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandos:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>check, update, bundle: ask this update server first
(repeatable; before QUILMO_UPDATE_SERVERS, updater.conf
and the one built in)</source>
        <translation>check, update, bundle: consultar primeiro este servidor
(repetível; antes de QUILMO_UPDATE_SERVERS, updater.conf
e do embutido)</translation>
    </message>
    <message>
        <source>check, update: read the offline bundle DIR, no network</source>
        <translation>check, update: ler o pacote offline DIR, sem rede</translation>
    </message>
    <message>
        <source>Checks the update server, asks whether to update the unit to the latest version,
downloads the image, sends it to the unit and follows the unit while it installs.
With --from DIR: the same from an offline bundle (see bundle), with no network.</source>
        <translation>Verifica o servidor de atualização, pergunta se o controlador deve ser atualizado para a versão mais recente,
baixa a imagem, envia-a ao controlador e acompanha o controlador enquanto ele a instala.
Com --from DIR: o mesmo a partir de um pacote offline (veja bundle), sem rede.</translation>
    </message>
    <message>
        <source>copy what an offline update needs into a folder</source>
        <translation>copiar para uma pasta o que uma atualização offline precisa</translation>
    </message>
    <message>
        <source>Copies the update server&apos;s index, its signature, and the change log and image of
each MODEL (the index&apos;s key, such as ZR8 or KOWA44; none: every model the
index offers) into DIR, each checked as the update checks it. &apos;update --from DIR&apos;
then updates with no network, with the same checks.</source>
        <translation>Copia para DIR o índice do servidor de atualização, sua assinatura, e o registro de alterações e a imagem
de cada MODEL (a chave do índice, como ZR8 ou KOWA44; nenhum: todo modelo que o
índice oferece), cada um verificado como a atualização verifica. “update --from DIR”
atualiza depois sem rede, com as mesmas verificações.</translation>
    </message>
    <message>
        <source>check an update site before it ships</source>
        <translation>verificar um site de atualização antes de publicá-lo</translation>
    </message>
    <message>
        <source>Reads the site at URL (an update server&apos;s base address), in DIR (a folder laid
out as the site, or an offline bundle) or, with neither, the update server
built in, by the updater&apos;s own parser, signature check and rules. Prints, for
each unit type, what a unit at each version would be offered (the version,
its change log and image fetched, the image&apos;s size and SHA-256 checked), and
every line of the index the update would refuse or ignore. Exit code 0 only
when the site is sound.</source>
        <translation>Lê o site em URL (o endereço base de um servidor de atualização), em DIR (uma pasta
organizada como o site, ou um pacote offline) ou, sem nenhum, o servidor
embutido, com o analisador, a verificação de assinatura e as regras do atualizador. Mostra,
para cada tipo de aparelho, o que seria oferecido a um aparelho em cada versão (a versão,
registro de alterações e imagem obtidos, tamanho e SHA-256 da imagem verificados), e
cada linha do índice que a atualização recusaria ou ignoraria. Código de saída 0 só
quando o site está em ordem.</translation>
    </message>
    <message>
        <source>--server needs an http or https address with a host, not &apos;%1&apos;</source>
        <translation>--server precisa de um endereço http ou https com host, não “%1”</translation>
    </message>
    <message>
        <source>--from needs a folder</source>
        <translation>--from precisa de uma pasta</translation>
    </message>
    <message>
        <source>--from reads no server: --server has no use with it</source>
        <translation>--from não lê servidor: --server não tem uso com ele</translation>
    </message>
    <message>
        <source>%1 needs DIR</source>
        <translation>%1 precisa de DIR</translation>
    </message>
    <message>
        <source>update: every unit plugged in, all at the same time; with
--wait also each one plugged in meanwhile (--repeat N: until
N units were taken)</source>
        <translation>update: todos os controladores conectados, ao mesmo tempo; com
--wait também cada um conectado nesse meio-tempo (--repeat N: até
que N controladores tenham sido tomados)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Transfer:</source>
        <translation>Transferência:</translation>
    </message>
    <message>
        <source>Update:</source>
        <translation>Atualização:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>A firmware update is in progress. Closing now may leave the unit unusable. Close anyway?</source>
        <translation>Uma atualização de firmware está em andamento. Fechar agora pode deixar o controlador inutilizável. Fechar mesmo assim?</translation>
    </message>
    <message>
        <source>%p% · %1 left</source>
        <translation>%p% · faltam %1</translation>
    </message>
    <message>
        <source>Quilmo updater</source>
        <translation>Quilmo updater</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Progresso da transferência</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Update Device</source>
        <translation>Atualizar dispositivo</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Download log file</source>
        <translation>Baixar arquivo de log</translation>
    </message>
    <message>
        <source>Stop downloading log file</source>
        <translation>Parar o download do log</translation>
    </message>
    <message>
        <source>Sending the firmware to the unit</source>
        <translation>Envio do firmware ao controlador</translation>
    </message>
    <message>
        <source>How much of the firmware has been downloaded or sent to the unit</source>
        <translation>Quanto do firmware já foi baixado ou enviado ao controlador</translation>
    </message>
    <message>
        <source>Installing on the unit</source>
        <translation>Instalação no controlador</translation>
    </message>
    <message>
        <source>How far the unit has got with installing the firmware</source>
        <translation>Quanto o controlador já avançou na instalação do firmware</translation>
    </message>
    <message>
        <source>State of the firmware download and transfer</source>
        <translation>Situação do download e da transferência do firmware</translation>
    </message>
    <message>
        <source>State of the installation on the unit</source>
        <translation>Situação da instalação no controlador</translation>
    </message>
    <message>
        <source>Finds the connected unit and checks for newer firmware</source>
        <translation>Procura o controlador conectado e verifica se há firmware mais recente</translation>
    </message>
    <message>
        <source>Sends the firmware to the unit and installs it</source>
        <translation>Envia o firmware ao controlador e o instala</translation>
    </message>
    <message>
        <source>Reads the unit&apos;s log into a file beside the program</source>
        <translation>Salva o log do controlador em um arquivo ao lado do programa</translation>
    </message>
    <message>
        <source>Stops reading the unit&apos;s log</source>
        <translation>Interrompe a leitura do log do controlador</translation>
    </message>
    <message>
        <source>Would you like to update to latest version?</source>
        <translation>Deseja atualizar para a versão mais recente?</translation>
    </message>
    <message>
        <source>Your unit current version: %1.%2
Latest version: %3.%4</source>
        <translation>Versão atual do seu controlador: %1.%2
Versão mais recente: %3.%4</translation>
    </message>
    <message>
        <source>Transfer: download new version</source>
        <translation>Transferência: baixando a nova versão</translation>
    </message>
    <message>
        <source>Your Quilmo updater version: 0.%1
Latest version: 0.%2</source>
        <translation>Sua versão do Quilmo updater: 0.%1
Versão mais recente: 0.%2</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Wait for download new Quilmo Updater.
Close program and insall new version Quilmo Updater.
Try again update unit.</source>
        <translation>Aguarde o download do novo Quilmo Updater.
Feche o programa e instale a nova versão do Quilmo Updater.
Depois atualize o controlador novamente.</translation>
    </message>
    <message>
        <source>Your unit has the latest software</source>
        <translation>Seu controlador já está com o software mais recente</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Device is not found.
Please connect.</source>
        <translation>Dispositivo não encontrado.
Conecte-o.</translation>
    </message>
    <message>
        <source>Download log file is incomplete: %1 parts received, %2 announced.
You can find it in program directory.</source>
        <translation>O arquivo de log está incompleto: %1 partes recebidas de %2 anunciadas.
Ele está na pasta do programa.</translation>
    </message>
    <message>
        <source>Download log file is complete.
You can find it in program directory.</source>
        <translation>O arquivo de log foi baixado por completo.
Ele está na pasta do programa.</translation>
    </message>
    <message>
        <source>Check the connections between PC and the unit and to try the update again.</source>
        <translation>Verifique a conexão entre o PC e o controlador e tente atualizar novamente.</translation>
    </message>
    <message>
        <source>File updater is not found.
Check the HD free space and try again.</source>
        <translation>Arquivo de atualização não encontrado.
Verifique o espaço livre no disco e tente novamente.</translation>
    </message>
    <message>
        <source>Error HID device</source>
        <translation>Erro no dispositivo HID</translation>
    </message>
    <message>
        <source>Transfer: in progress</source>
        <translation>Transferência: em andamento</translation>
    </message>
    <message>
        <source>Transfer: completed</source>
        <translation>Transferência: concluída</translation>
    </message>
    <message>
        <source>Update: in progress. Do not power off device!</source>
        <translation>Atualização: em andamento. Não desligue o dispositivo!</translation>
    </message>
    <message>
        <source>Update: finished</source>
        <translation>Atualização: concluída</translation>
    </message>
    <message>
        <source>Update installed correctly, please close program, and disconnect/power off your controller.
When reconnected/power ON your device will have the latest software.</source>
        <translation>A atualização foi instalada corretamente. Feche o programa e desconecte ou desligue o controlador.
Ao reconectar ou ligar, seu dispositivo estará com o software mais recente.</translation>
    </message>
    <message>
        <source>Transfer timeout failed.
Check the connections between PC and the unit and to try the update again.</source>
        <translation>O tempo de espera da transferência se esgotou.
Verifique a conexão entre o PC e o controlador e tente atualizar novamente.</translation>
    </message>
    <message>
        <source>Transfer failed. Packets skipped.
Check the connections between PC and the unit and to try the update again.</source>
        <translation>A transferência falhou. Alguns pacotes foram pulados.
Verifique a conexão entre o PC e o controlador e tente atualizar novamente.</translation>
    </message>
    <message>
        <source>Transfer failed. Wrong md5.
Check the connections between PC and the unit and to try the update again.</source>
        <translation>A transferência falhou. MD5 incorreto.
Verifique a conexão entre o PC e o controlador e tente atualizar novamente.</translation>
    </message>
    <message>
        <source>Updating failed. Wrong file or some internal error.
Check the connections between PC and the unit and to try the update again.</source>
        <translation>A atualização falhou. Arquivo incorreto ou erro interno.
Verifique a conexão entre o PC e o controlador e tente atualizar novamente.</translation>
    </message>
    <message>
        <source>ZR8 connected</source>
        <translation>ZR8 conectado</translation>
    </message>
    <message>
        <source>ZR6 connected</source>
        <translation>ZR6 conectado</translation>
    </message>
    <message>
        <source>ZRK connected</source>
        <translation>ZRK conectado</translation>
    </message>
    <message>
        <source>LUNO XT connected</source>
        <translation>LUNO XT conectado</translation>
    </message>
    <message>
        <source>LUNO SE connected</source>
        <translation>LUNO SE conectado</translation>
    </message>
    <message>
        <source>DRAVIK5Q connected</source>
        <translation>DRAVIK5Q conectado</translation>
    </message>
    <message>
        <source>DRAVIK9Q connected</source>
        <translation>DRAVIK9Q conectado</translation>
    </message>
    <message>
        <source>PLK86/PLK72 connected</source>
        <translation>PLK86/PLK72 conectado</translation>
    </message>
    <message>
        <source>PLK41/PLK35 connected</source>
        <translation>PLK41/PLK35 conectado</translation>
    </message>
    <message>
        <source>WQN-3 connected</source>
        <translation>WQN-3 conectado</translation>
    </message>
    <message>
        <source>WQN-7 connected</source>
        <translation>WQN-7 conectado</translation>
    </message>
    <message>
        <source>KOWA44 connected</source>
        <translation>KOWA44 conectado</translation>
    </message>
    <message>
        <source>HAZU31 connected</source>
        <translation>HAZU31 conectado</translation>
    </message>
    <message>
        <source>HAZU58 connected</source>
        <translation>HAZU58 conectado</translation>
    </message>
    <message>
        <source>KOWA23 connected</source>
        <translation>KOWA23 conectado</translation>
    </message>
    <message>
        <source>Problem with internet connection</source>
        <translation>Problema na conexão com a internet</translation>
    </message>
    <message>
        <source>Error saving firmware to disk.</source>
        <translation>Erro ao salvar o firmware no disco.</translation>
    </message>
    <message>
        <source>Check the HD, connections between PC and the unit and to try the update again.</source>
        <translation>Verifique o disco e a conexão entre o PC e o controlador e tente atualizar novamente.</translation>
    </message>
    <message>
        <source>The downloaded image does not match the update server&apos;s index.</source>
        <translation>A imagem baixada não corresponde ao índice do servidor de atualização.</translation>
    </message>
    <message>
        <source>The update to %1 has taken: the unit reports %2.</source>
        <translation>A atualização para %1 foi aplicada: o controlador informa %2.</translation>
    </message>
    <message>
        <source>The update to %1 has not taken: the unit still reports %2. Update it again.</source>
        <translation>A atualização para %1 não foi aplicada: o controlador ainda informa %2. Atualize-o novamente.</translation>
    </message>
    <message>
        <source>The last update of this %1 to %2 did not finish. Send its image again now?</source>
        <translation>A última atualização deste %1 para %2 não terminou. Enviar a imagem novamente agora?</translation>
    </message>
    <message>
        <source>The last update of this %1 from a local file did not finish. Send its image again now?</source>
        <translation>A última atualização deste %1 a partir de um arquivo local não terminou. Enviar a imagem novamente agora?</translation>
    </message>
    <message>
        <source>The update server&apos;s index is not signed by the updater&apos;s publisher.</source>
        <translation>O índice do servidor de atualização não está assinado pelo editor do atualizador.</translation>
    </message>
    <message>
        <source>The update server offered an older index than one this updater has already seen.</source>
        <translation>O servidor de atualização ofereceu um índice mais antigo do que um que este atualizador já viu.</translation>
    </message>
    <message>
        <source>The update server&apos;s index has expired.</source>
        <translation>O índice do servidor de atualização expirou.</translation>
    </message>
    <message>
        <source>A report of this run is in %1.</source>
        <translation>Há um relatório desta execução em %1.</translation>
    </message>
    <message>
        <source>The unit was found, but access was denied. The udev rule that allows it is installed and applies from the next plug-in: unplug the unit and plug it in again.</source>
        <translation>O controlador foi encontrado, mas o acesso foi negado. A regra do udev que o permite está instalada e vale a partir da próxima conexão: desconecte o controlador e conecte-o novamente.</translation>
    </message>
    <message>
        <source>The unit was found, but access was denied. To allow it: sudo cp %1 /etc/udev/rules.d/ and reconnect the unit.</source>
        <translation>O controlador foi encontrado, mas o acesso foi negado. Para permitir, execute sudo cp %1 /etc/udev/rules.d/ e reconecte o controlador.</translation>
    </message>
    <message>
        <source>The unit was found, but access was denied. To allow it, install the udev rule 70-quilmo-units.rules as the updater&apos;s README describes and reconnect the unit.</source>
        <translation>O controlador foi encontrado, mas o acesso foi negado. Para permitir, instale a regra do udev 70-quilmo-units.rules como descrito no README do atualizador e reconecte o controlador.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 %, %2 left</source>
        <translation>%1%, faltam %2</translation>
    </message>
    <message>
        <source>Change log</source>
        <translation>Registro de alterações</translation>
    </message>
    <message>
        <source>New firmware for the unit</source>
        <translation>Novo firmware para o controlador</translation>
    </message>
    <message>
        <source>Downloading the firmware</source>
        <translation>Download do firmware</translation>
    </message>
    <message>
        <source>Transfer: the image is ready, press Update Device</source>
        <translation>Transferência: pronto, clique em “Atualizar dispositivo”</translation>
    </message>
    <message>
        <source>New version of the Quilmo updater</source>
        <translation>Nova versão do Quilmo Updater</translation>
    </message>
    <message>
        <source>The unit is in use by another updater.
Close the other updater and try again.</source>
        <translation>A unidade está em uso por outro atualizador.
Feche o outro atualizador e tente novamente.</translation>
    </message>
    <message>
        <source>The Quilmo updater&apos;s folder %1 is in use by another updater (process %2).</source>
        <translation>A pasta %1 do atualizador Quilmo está em uso por outro atualizador (processo %2).</translation>
    </message>
    <message>
        <source>The update server&apos;s index is signed with a time in the future; check this computer&apos;s date and time.</source>
        <translation>O índice do servidor de atualizações está assinado com um horário no futuro; verifique a data e a hora deste computador.</translation>
    </message>
    <message>
        <source>The updater&apos;s record of the newest index it accepted is damaged. Removing this file accepts the update server&apos;s current index:</source>
        <translation>O registro do atualizador do índice mais recente que ele aceitou está danificado. Remover este arquivo faz aceitar o índice atual do servidor de atualizações:</translation>
    </message>
    <message>
        <source>Transfer: download failed, trying again in %1 s (%2 of %3)</source>
        <translation>Transferência: o download falhou, nova tentativa em %1 s (%2 de %3)</translation>
    </message>
    <message>
        <source>The firmware file changed after it was checked, so it was not sent whole and nothing was installed.
Try the update again.</source>
        <translation>O arquivo de firmware mudou depois de ser verificado, então não foi enviado por inteiro e nada foi instalado.
Tente a atualização novamente.</translation>
    </message>
    <message>
        <source>The update history %1 cannot be written: %2. Nothing was sent.</source>
        <translation>Não é possível gravar o histórico de atualizações %1: %2. Nada foi enviado.</translation>
    </message>
</context>
<context>
    <name>ProgressLine</name>
    <message>
        <source>%1 left</source>
        <translation>faltam %1</translation>
    </message>
</context>
<context>
    <name>SiteCheck</name>
    <message>
        <source>Site: %1</source>
        <translation>Site: %1</translation>
    </message>
    <message>
        <source>The index %1 cannot be fetched: %2</source>
        <translation>Não foi possível obter o índice %1: %2</translation>
    </message>
    <message>
        <source>The index holds more than %1 bytes: the update refuses it.</source>
        <translation>O índice tem mais de %1 bytes: a atualização o recusa.</translation>
    </message>
    <message>
        <source>This build checks no signature: any copy of the index is taken.</source>
        <translation>Esta compilação não verifica assinaturas: qualquer cópia do índice é aceita.</translation>
    </message>
    <message>
        <source>The index&apos;s signature cannot be fetched: %1</source>
        <translation>Não foi possível obter a assinatura do índice: %1</translation>
    </message>
    <message>
        <source>The index is refused: %1</source>
        <translation>O índice é recusado: %1</translation>
    </message>
    <message>
        <source>The index is signed in the future (%1): once taken, it would refuse every index signed before that.</source>
        <translation>O índice está assinado no futuro (%1): uma vez aceito, faria recusar todo índice assinado antes disso.</translation>
    </message>
    <message>
        <source>The signature holds: signed %1 by a key of this build.</source>
        <translation>A assinatura é válida: assinada em %1 com uma chave desta compilação.</translation>
    </message>
    <message>
        <source>the update refuses this address</source>
        <translation>a atualização recusa este endereço</translation>
    </message>
    <message>
        <source>line %1 is ignored: it holds no &quot;=&quot;</source>
        <translation>a linha %1 é ignorada: não contém “=”</translation>
    </message>
    <message>
        <source>line %1 is ignored: the updater reads no key %2</source>
        <translation>a linha %1 é ignorada: o atualizador não lê nenhuma chave %2</translation>
    </message>
    <message>
        <source>line %1 is ignored: %2 is given again on line %3, which wins</source>
        <translation>a linha %1 é ignorada: %2 aparece de novo na linha %3, que prevalece</translation>
    </message>
    <message>
        <source>line %1 is refused: %2 is not a version a unit can hold (a whole number from 0 to 255)</source>
        <translation>a linha %1 é recusada: %2 não é uma versão que um aparelho possa ter (um número inteiro de 0 a 255)</translation>
    </message>
    <message>
        <source>line %1 is refused: %2 is not 64 hexadecimal characters, so the whole index is untrusted</source>
        <translation>a linha %1 é recusada: %2 não tem 64 caracteres hexadecimais, então o índice inteiro não é confiável</translation>
    </message>
    <message>
        <source> (left half)</source>
        <translation> (metade esquerda)</translation>
    </message>
    <message>
        <source> (right half)</source>
        <translation> (metade direita)</translation>
    </message>
    <message>
        <source>Unit type %1: nothing is offered</source>
        <translation>Tipo de aparelho %1: nada é oferecido</translation>
    </message>
    <message>
        <source>Unit type %1: nothing is offered: the signed index names no %2</source>
        <translation>Tipo de aparelho %1: nada é oferecido: o índice assinado não indica %2</translation>
    </message>
    <message>
        <source>Unit type %1: a unit at 0.0 to %2 is offered %3; at %3 or later, nothing</source>
        <translation>Tipo de aparelho %1: a um aparelho de 0.0 a %2 é oferecida a %3; a partir da %3, nada</translation>
    </message>
    <message>
        <source>Unit type %1: %2 is offered to no unit</source>
        <translation>Tipo de aparelho %1: %2 não é oferecida a nenhum aparelho</translation>
    </message>
    <message>
        <source>  change log %1: %2 bytes</source>
        <translation>  registro de alterações %1: %2 bytes</translation>
    </message>
    <message>
        <source>  change log %1 cannot be fetched: %2</source>
        <translation>  não foi possível obter o registro de alterações %1: %2</translation>
    </message>
    <message>
        <source>  image %1 cannot be fetched: %2</source>
        <translation>  não foi possível obter a imagem %1: %2</translation>
    </message>
    <message>
        <source>  image %1: %2 bytes, more than the %3 a unit takes</source>
        <translation>  imagem %1: %2 bytes, mais que os %3 que um aparelho aceita</translation>
    </message>
    <message>
        <source>  image %1: %2 bytes, no Sha256 named</source>
        <translation>  imagem %1: %2 bytes, nenhum Sha256 indicado</translation>
    </message>
    <message>
        <source>  image %1: %2 bytes, its Sha256 matches</source>
        <translation>  imagem %1: %2 bytes, seu Sha256 confere</translation>
    </message>
    <message>
        <source>  image %1: %2 bytes, its Sha256 does not match the index</source>
        <translation>  imagem %1: %2 bytes, seu Sha256 não confere com o índice</translation>
    </message>
    <message>
        <source>The site is sound.</source>
        <translation>O site está em ordem.</translation>
    </message>
    <message>
        <source>The site is not sound: %1 faults.</source>
        <translation>O site não está em ordem: %1 falhas.</translation>
    </message>
    <message>
        <source>The index time kept in %1 is damaged: every index is refused until it is removed.</source>
        <translation>A hora do índice guardada em %1 está danificada: todo índice é recusado até que seja removida.</translation>
    </message>
</context>
<context>
    <name>StopSignalGuard</name>
    <message>
        <source>A firmware update is in progress; it will finish first.</source>
        <translation>Uma atualização de firmware está em andamento; ela será concluída primeiro.</translation>
    </message>
</context>
<context>
    <name>TerminalQuestion</name>
    <message>
        <source>Not flashed: there is no terminal to ask on; --yes answers the question with yes.</source>
        <translation>Nada foi gravado: não há terminal para perguntar; --yes responde sim à pergunta.</translation>
    </message>
    <message>
        <source>Update %1 from %2 to %3?</source>
        <translation>Atualizar %1 de %2 para %3?</translation>
    </message>
    <message>
        <source>Flash %1 (%2) with %3?</source>
        <translation>Gravar %3 no %1 (%2)?</translation>
    </message>
    <message>
        <source>[y/N]</source>
        <comment>the answers to a yes/no question as the user types them; No, the default, in capitals</comment>
        <translation>[s/N]</translation>
    </message>
    <message>
        <source>Not flashed: the answer was No.</source>
        <translation>Nada foi gravado: a resposta foi Não.</translation>
    </message>
    <message>
        <source>y|yes</source>
        <comment>the answers that are yes, short ones first, separated by |</comment>
        <translation>s|sim</translation>
    </message>
    <message>
        <source>n|no</source>
        <comment>the answers that are no, short ones first, separated by |</comment>
        <translation>n|não|nao</translation>
    </message>
    <message>
        <source>Please answer y or n.</source>
        <translation>Responda s ou n.</translation>
    </message>
</context>
<context>
    <name>quilmo-cli</name>
    <message>
        <source>Waiting for a unit to be plugged in...</source>
        <translation>Aguardando a conexão de um controlador...</translation>
    </message>
    <message>
        <source>(one half; its partner is not plugged in)</source>
        <translation>(uma metade; a outra não está conectada)</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>não pode ser aberto: %1</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>não pode ser aberto</translation>
    </message>
    <message>
        <source>firmware %1</source>
        <translation>firmware %1</translation>
    </message>
    <message>
        <source>firmware unknown (no version report)</source>
        <translation>firmware desconhecido (não informa a versão)</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>nº de série %1</translation>
    </message>
    <message>
        <source>%1 connected (%2), firmware %3</source>
        <translation>%1 conectado (%2), firmware %3</translation>
    </message>
    <message>
        <source>%1 connected (%2), firmware unknown (no version report)</source>
        <translation>%1 conectado (%2), firmware desconhecido (não informa a versão)</translation>
    </message>
    <message>
        <source>Waiting for the next unit to be plugged in...</source>
        <translation>Aguardando a conexão do próximo controlador...</translation>
    </message>
    <message>
        <source>done</source>
        <translation>concluído</translation>
    </message>
    <message>
        <source>nothing-to-do</source>
        <translation>nada a fazer</translation>
    </message>
    <message>
        <source>no-unit</source>
        <translation>nenhum controlador</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>interrompido</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>falhou</translation>
    </message>
    <message>
        <source>Unit %1 of %2:</source>
        <translation>Controlador %1 de %2:</translation>
    </message>
    <message>
        <source>Unit %1:</source>
        <translation>Controlador %1:</translation>
    </message>
    <message>
        <source>no unit</source>
        <translation>nenhum controlador</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 (quilmo-cli update offers it)</source>
        <translation>%1 (o quilmo-cli update oferece isso)</translation>
    </message>
    <message>
        <source>%1 Yes (--yes)</source>
        <translation>%1 Sim (--yes)</translation>
    </message>
    <message>
        <source>Latest version: %1 (newer than the unit&apos;s)</source>
        <translation>Versão mais recente: %1 (mais nova que a do controlador)</translation>
    </message>
    <message>
        <source>Change log:</source>
        <translation>Alterações:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecida</translation>
    </message>
    <message>
        <source>A newer Quilmo updater build: %1</source>
        <translation>Há uma versão mais nova do Quilmo updater: %1</translation>
    </message>
    <message>
        <source>A newer Quilmo updater (0.%1) comes first: install it from %2, then update the unit.</source>
        <translation>Primeiro é preciso um Quilmo updater mais novo (0.%1): instale-o a partir de %2 e depois atualize o controlador.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>A local firmware file is ready to flash: %1</source>
        <translation>Um arquivo de firmware local está pronto para gravar: %1</translation>
    </message>
    <message>
        <source>local file</source>
        <translation>arquivo local</translation>
    </message>
    <message>
        <source>no end (interrupted)</source>
        <translation>sem término (interrompida)</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>enviada</translation>
    </message>
    <message>
        <source>installed</source>
        <translation>instalada</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>falhou: %1</translation>
    </message>
    <message>
        <source>offered again</source>
        <translation>oferecida novamente</translation>
    </message>
    <message>
        <source>taken (the unit reported %1)</source>
        <translation>aplicada (o controlador informou %1)</translation>
    </message>
    <message>
        <source>not taken (the unit reported %1)</source>
        <translation>não aplicada (o controlador informou %1)</translation>
    </message>
    <message>
        <source>The log file %1 cannot be written.</source>
        <translation>Não é possível gravar o arquivo de log %1.</translation>
    </message>
    <message>
        <source>The log of a dual unit cannot be read.</source>
        <translation>Não é possível ler o log de um controlador duplo.</translation>
    </message>
    <message>
        <source>Reading the log</source>
        <translation>Leitura do log</translation>
    </message>
    <message>
        <source>Download log file is complete: %1</source>
        <translation>O arquivo de log foi baixado por completo: %1</translation>
    </message>
    <message>
        <source>No update recorded yet.</source>
        <translation>Nenhuma atualização registrada ainda.</translation>
    </message>
    <message>
        <source>%1 cannot be read, or is empty.</source>
        <translation>Não é possível ler %1, ou ele está vazio.</translation>
    </message>
    <message>
        <source>%1 has the SHA-256 %2, not %3: nothing was sent.</source>
        <translation>%1 tem o SHA-256 %2, não %3: nada foi enviado.</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Envio</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Instalação</translation>
    </message>
    <message>
        <source>The image of %1 is already here; no download needed.</source>
        <translation>A imagem de %1 já está aqui; não é preciso baixar.</translation>
    </message>
    <message>
        <source>The download failed; trying again in %1 s (%2 of %3)...</source>
        <translation>O download falhou; nova tentativa em %1 s (%2 de %3)...</translation>
    </message>
    <message>
        <source>The download goes on from %1 %.</source>
        <translation>O download continua a partir de %1 %.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 bytes)</translation>
    </message>
    <message>
        <source>The bundle was not made: %1</source>
        <translation>O pacote não foi criado: %1</translation>
    </message>
    <message>
        <source>busy: in use by another updater</source>
        <translation>ocupada: em uso por outro atualizador</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 não é um arquivo comum.</translation>
    </message>
    <message>
        <source>Only the newest %1 records are listed: the %2 bytes of history before them were not read.</source>
        <translation>Somente os %1 registros mais recentes são listados: os %2 bytes do histórico anteriores a eles não foram lidos.</translation>
    </message>
    <message>
        <source>%1 is too large for a firmware image: %2 bytes, at most %3.</source>
        <translation>%1 é grande demais para uma imagem de firmware: %2 bytes, no máximo %3.</translation>
    </message>
    <message>
        <source>The bundle is in %1; &apos;quilmo-cli update --from %1&apos; reads it.</source>
        <translation>O pacote está em %1; “quilmo-cli update --from %1” o lê.</translation>
    </message>
    <message>
        <source>%1: skipped (%2)</source>
        <translation>%1: ignorada (%2)</translation>
    </message>
    <message>
        <source>Bench: %1 done, %2 failed, %3 skipped</source>
        <translation>Bancada: %1 concluídas, %2 com falha, %3 ignoradas</translation>
    </message>
    <message>
        <source>Done: %1</source>
        <translation>Concluídas: %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Com falha: %1</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Ignoradas: %1</translation>
    </message>
</context>
</TS>
