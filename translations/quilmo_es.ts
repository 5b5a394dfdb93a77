<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>answer every question with yes (update, flash)</source>
        <translation>responder sí a todas las preguntas (update, flash)</translation>
    </message>
    <message>
        <source>print one JSON object on stdout, no progress</source>
        <translation>imprimir un objeto JSON en stdout, sin progreso</translation>
    </message>
    <message>
        <source>print only failures</source>
        <translation>imprimir solo los fallos</translation>
    </message>
    <message>
        <source>flash: refuse a file with another SHA-256 digest
(64 hexadecimal characters) before anything is sent</source>
        <translation>flash: rechazar un archivo con otro resumen SHA-256
(64 caracteres hexadecimales) antes de enviar nada</translation>
    </message>
    <message>
        <source>wait for a unit to be plugged in (no limit without SECONDS)
instead of ending with exit code 3</source>
        <translation>esperar a que se conecte un controlador (sin límite sin SECONDS)
en lugar de terminar con el código de salida 3</translation>
    </message>
    <message>
        <source>update, with --wait: N units one after another, each
plugged in after the last has finished (0: until stopped)</source>
        <translation>update, con --wait: N controladores uno tras otro, cada uno
conectado cuando el anterior ha terminado (0: hasta detenerlo)</translation>
    </message>
    <message>
        <source>the help of the program or of a command</source>
        <translation>la ayuda del programa o de un comando</translation>
    </message>
    <message>
        <source>the updater&apos;s version</source>
        <translation>la versión del actualizador</translation>
    </message>
    <message>
        <source>every unit found: type, halves, firmware version</source>
        <translation>cada controlador encontrado: tipo, mitades, versión del firmware</translation>
    </message>
    <message>
        <source>Lists every unit found: its type, the path of each half and its firmware version,
and, for a unit that could not be opened, why.</source>
        <translation>Lista cada controlador encontrado: su tipo, la ruta de cada mitad y su versión del firmware,
y, para un controlador que no se pudo abrir, por qué.</translation>
    </message>
    <message>
        <source>the unit&apos;s firmware against the update server&apos;s latest</source>
        <translation>el firmware del controlador frente al más reciente del servidor de actualizaciones</translation>
    </message>
    <message>
        <source>Shows the unit&apos;s firmware version, the update server&apos;s latest for its model,
whether that is newer, and its change log; also a newer updater build, if any.
Changes nothing.</source>
        <translation>Muestra la versión del firmware del controlador, la más reciente del servidor para su modelo,
si es más nueva, y su registro de cambios; también una versión más nueva del actualizador, si la hay.
No cambia nada.</translation>
    </message>
    <message>
        <source>the whole online update: check, question, download, transfer, install</source>
        <translation>la actualización en línea completa: comprobación, pregunta, descarga, transferencia, instalación</translation>
    </message>
    <message>
        <source>send a local firmware image to the unit (no network)</source>
        <translation>enviar una imagen de firmware local al controlador (sin red)</translation>
    </message>
    <message>
        <source>Asks whether to flash the unit with FILE, then sends FILE to the unit
and follows the unit while it installs. No network.</source>
        <translation>Pregunta si grabar FILE en el controlador, luego envía FILE al controlador
y lo sigue mientras lo instala. Sin red.</translation>
    </message>
    <message>
        <source>download the unit&apos;s log</source>
        <translation>descargar el registro del controlador</translation>
    </message>
    <message>
        <source>Downloads the unit&apos;s log into FILE (default: &lt;start time&gt;_log.enc in the
current folder, the name the window gives it).</source>
        <translation>Descarga el registro del controlador en FILE (por defecto: &lt;hora de inicio&gt;_log.enc en la
carpeta actual, el nombre que le da la ventana).</translation>
    </message>
    <message>
        <source>the updates done on this computer</source>
        <translation>las actualizaciones hechas en este equipo</translation>
    </message>
    <message>
        <source>Lists the updates done on this computer, newest first: the unit, the versions,
how each ended and what the unit reported at the next update or check.</source>
        <translation>Lista las actualizaciones hechas en este equipo, la más reciente primero: el controlador, las versiones,
cómo terminó cada una y qué informó el controlador en la siguiente actualización o comprobación.</translation>
    </message>
    <message>
        <source>Exit codes:</source>
        <translation>Códigos de salida:</translation>
    </message>
    <message>
        <source>  0    done (or units listed, or a newer version found by check)
  1    a failure, or bad usage
  2    nothing to do (up to date, or the question answered No)
  3    no unit found
  130  stopped by the user before anything was sent
</source>
        <translation>  0    hecho (o controladores listados, o check encontró una versión más nueva)
  1    un fallo, o un uso incorrecto
  2    nada que hacer (actualizado, o la pregunta respondida con No)
  3    no se encontró ningún controlador
  130  detenido por el usuario antes de enviar nada
</translation>
    </message>
    <message>
        <source>; see &apos;quilmo-cli %1 --help&apos;</source>
        <translation>; consulte &apos;quilmo-cli %1 --help&apos;</translation>
    </message>
    <message>
        <source>; see &apos;quilmo-cli --help&apos;</source>
        <translation>; consulte &apos;quilmo-cli --help&apos;</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 no admite ningún valor</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>%1 is not an option of %2</source>
        <translation>%1 no es una opción de %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 se ha indicado más de una vez</translation>
    </message>
    <message>
        <source>--sha256 needs 64 hexadecimal characters, not &apos;%1&apos;</source>
        <translation>--sha256 necesita 64 caracteres hexadecimales, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--wait=SECONDS needs a whole number of seconds above 0, not &apos;%1&apos;</source>
        <translation>--wait=SECONDS necesita un número entero de segundos mayor que 0, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--repeat needs a whole number of units (0: until stopped), not &apos;%1&apos;</source>
        <translation>--repeat necesita un número entero de controladores (0: hasta detenerlo), no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--repeat needs --wait: each unit after the first is plugged in</source>
        <translation>--repeat necesita --wait: cada controlador después del primero se conecta</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando desconocido &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>no se ha indicado ningún comando</translation>
    </message>
    <message>
        <source>--version takes no other option</source>
        <translation>--version no admite ninguna otra opción</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs FILE</source>
        <translation>%1 necesita FILE</translation>
    </message>
    <message>
        <source>FILE must not be empty</source>
        <translation>FILE no puede estar vacío</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>The Quilmo updater from a terminal: finds a connected Quilmo DJ controller
over USB HID, checks the update server and writes firmware into the unit.</source>
        <translation>El actualizador de Quilmo desde un terminal: encuentra un controlador DJ Quilmo conectado
por USB HID, comprueba el servidor de actualizaciones y escribe el firmware en el controlador.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandos:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>check, update, bundle: ask this update server first
(repeatable; before QUILMO_UPDATE_SERVERS, updater.conf
and the one built in)</source>
        <translation>check, update, bundle: preguntar primero a este servidor
(repetible; antes de QUILMO_UPDATE_SERVERS, updater.conf
y el incorporado)</translation>
    </message>
    <message>
        <source>check, update: read the offline bundle DIR, no network</source>
        <translation>check, update: leer el paquete sin conexión DIR, sin red</translation>
    </message>
    <message>
        <source>Checks the update server, asks whether to update the unit to the latest version,
downloads the image, sends it to the unit and follows the unit while it installs.
With --from DIR: the same from an offline bundle (see bundle), with no network.</source>
        <translation>Comprueba el servidor de actualizaciones, pregunta si actualizar el controlador a la versión más reciente,
descarga la imagen, la envía al controlador y sigue al controlador mientras la instala.
Con --from DIR: lo mismo desde un paquete sin conexión (véase bundle), sin red.</translation>
    </message>
    <message>
        <source>copy what an offline update needs into a folder</source>
        <translation>copiar en una carpeta lo que necesita una actualización sin conexión</translation>
    </message>
    <message>
        <source>Copies the update server&apos;s index, its signature, and the change log and image of
each MODEL (the index&apos;s key, such as ZR8 or KOWA44; none: every model the
index offers) into DIR, each checked as the update checks it. &apos;update --from DIR&apos;
then updates with no network, with the same checks.</source>
        <translation>Copia en DIR el índice del servidor de actualizaciones, su firma, y el registro de cambios y la imagen
de cada MODEL (la clave del índice, como ZR8 o KOWA44; ninguno: cada modelo que ofrece
el índice), cada uno comprobado como lo comprueba la actualización. «update --from DIR»
actualiza luego sin red, con las mismas comprobaciones.</translation>
    </message>
    <message>
        <source>check an update site before it ships</source>
        <translation>comprobar un sitio de actualizaciones antes de publicarlo</translation>
    </message>
    <message>
        <source>Reads the site at URL (an update server&apos;s base address), in DIR (a folder laid
out as the site, or an offline bundle) or, with neither, the update server
built in, by the updater&apos;s own parser, signature check and rules. Prints, for
each unit type, what a unit at each version would be offered (the version,
its change log and image fetched, the image&apos;s size and SHA-256 checked), and
every line of the index the update would refuse or ignore. Exit code 0 only
when the site is sound.</source>
        <translation>Lee el sitio en URL (la dirección base de un servidor de actualizaciones), en DIR (una carpeta
con la estructura del sitio, o un paquete sin conexión) o, sin ninguno, el servidor
incorporado, con el analizador, la comprobación de firma y las reglas del actualizador. Muestra,
para cada tipo de equipo, lo que se ofrecería a un equipo en cada versión (la versión,
su registro de cambios e imagen obtenidos, el tamaño y el SHA-256 de la imagen comprobados), y
cada línea del índice que la actualización rechazaría o ignoraría. Código de salida 0 solo
cuando el sitio está en orden.</translation>
    </message>
    <message>
        <source>--server needs an http or https address with a host, not &apos;%1&apos;</source>
        <translation>--server necesita una dirección http o https con un host, no «%1»</translation>
    </message>
    <message>
        <source>--from needs a folder</source>
        <translation>--from necesita una carpeta</translation>
    </message>
    <message>
        <source>--from reads no server: --server has no use with it</source>
        <translation>--from no lee ningún servidor: --server no sirve con él</translation>
    </message>
    <message>
        <source>%1 needs DIR</source>
        <translation>%1 necesita DIR</translation>
    </message>
    <message>
        <source>update: every unit plugged in, all at the same time; with
--wait also each one plugged in meanwhile (--repeat N: until
N units were taken)</source>
        <translation>update: todos los controladores conectados, a la vez; con
--wait también cada uno que se conecte mientras tanto (--repeat N: hasta
que se hayan tomado N controladores)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Transfer:</source>
        <translation>Transferencia:</translation>
    </message>
    <message>
        <source>Update:</source>
        <translation>Actualización:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>A firmware update is in progress. Closing now may leave the unit unusable. Close anyway?</source>
        <translation>Se está actualizando el firmware. Si cierra ahora, el controlador podría quedar inutilizable. ¿Cerrar de todos modos?</translation>
    </message>
    <message>
        <source>%p% · %1 left</source>
        <translation>%p% · quedan %1</translation>
    </message>
    <message>
        <source>Quilmo updater</source>
        <translation>Quilmo updater</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Progreso de la transferencia</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Update Device</source>
        <translation>Actualizar dispositivo</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Download log file</source>
        <translation>Descargar archivo de registro</translation>
    </message>
    <message>
        <source>Stop downloading log file</source>
        <translation>Detener la descarga del registro</translation>
    </message>
    <message>
        <source>Sending the firmware to the unit</source>
        <translation>Envío del firmware al controlador</translation>
    </message>
    <message>
        <source>How much of the firmware has been downloaded or sent to the unit</source>
        <translation>Cuánto del firmware se ha descargado o enviado al controlador</translation>
    </message>
    <message>
        <source>Installing on the unit</source>
        <translation>Instalación en el controlador</translation>
    </message>
    <message>
        <source>How far the unit has got with installing the firmware</source>
        <translation>Cuánto ha avanzado el controlador en la instalación del firmware</translation>
    </message>
    <message>
        <source>State of the firmware download and transfer</source>
        <translation>Estado de la descarga y la transferencia del firmware</translation>
    </message>
    <message>
        <source>State of the installation on the unit</source>
        <translation>Estado de la instalación en el controlador</translation>
    </message>
    <message>
        <source>Finds the connected unit and checks for newer firmware</source>
        <translation>Busca el controlador conectado y comprueba si hay un firmware más reciente</translation>
    </message>
    <message>
        <source>Sends the firmware to the unit and installs it</source>
        <translation>Envía el firmware al controlador y lo instala</translation>
    </message>
    <message>
        <source>Reads the unit&apos;s log into a file beside the program</source>
        <translation>Guarda el registro del controlador en un archivo junto al programa</translation>
    </message>
    <message>
        <source>Stops reading the unit&apos;s log</source>
        <translation>Detiene la lectura del registro del controlador</translation>
    </message>
    <message>
        <source>Would you like to update to latest version?</source>
        <translation>¿Desea actualizar a la versión más reciente?</translation>
    </message>
    <message>
        <source>Your unit current version: %1.%2
Latest version: %3.%4</source>
        <translation>Versión actual de su controlador: %1.%2
Última versión: %3.%4</translation>
    </message>
    <message>
        <source>Transfer: download new version</source>
        <translation>Transferencia: descargando la nueva versión</translation>
    </message>
    <message>
        <source>Your Quilmo updater version: 0.%1
Latest version: 0.%2</source>
        <translation>Su versión de Quilmo updater: 0.%1
Última versión: 0.%2</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Wait for download new Quilmo Updater.
Close program and insall new version Quilmo Updater.
Try again update unit.</source>
        <translation>Espere a que se descargue el nuevo Quilmo Updater.
Cierre el programa e instale la nueva versión de Quilmo Updater.
Después vuelva a actualizar el controlador.</translation>
    </message>
    <message>
        <source>Your unit has the latest software</source>
        <translation>Su controlador ya tiene el software más reciente</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Device is not found.
Please connect.</source>
        <translation>No se encontró el dispositivo.
Conéctelo, por favor.</translation>
    </message>
    <message>
        <source>Download log file is incomplete: %1 parts received, %2 announced.
You can find it in program directory.</source>
        <translation>El archivo de registro está incompleto: se recibieron %1 partes de %2 anunciadas.
Lo encontrará en la carpeta del programa.</translation>
    </message>
    <message>
        <source>Download log file is complete.
You can find it in program directory.</source>
        <translation>El archivo de registro se ha descargado por completo.
Lo encontrará en la carpeta del programa.</translation>
    </message>
    <message>
        <source>Check the connections between PC and the unit and to try the update again.</source>
        <translation>Compruebe la conexión entre el PC y el controlador e intente actualizar de nuevo.</translation>
    </message>
    <message>
        <source>File updater is not found.
Check the HD free space and try again.</source>
        <translation>No se encontró el archivo de actualización.
Compruebe el espacio libre en el disco e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Error HID device</source>
        <translation>Error del dispositivo HID</translation>
    </message>
    <message>
        <source>Transfer: in progress</source>
        <translation>Transferencia: en curso</translation>
    </message>
    <message>
        <source>Transfer: completed</source>
        <translation>Transferencia: completada</translation>
    </message>
    <message>
        <source>Update: in progress. Do not power off device!</source>
        <translation>Actualización: en curso. ¡No apague el dispositivo!</translation>
    </message>
    <message>
        <source>Update: finished</source>
        <translation>Actualización: finalizada</translation>
    </message>
    <message>
        <source>Update installed correctly, please close program, and disconnect/power off your controller.
When reconnected/power ON your device will have the latest software.</source>
        <translation>La actualización se instaló correctamente. Cierre el programa y desconecte o apague el controlador.
Al volver a conectarlo o encenderlo, su dispositivo tendrá el software más reciente.</translation>
    </message>
    <message>
        <source>Transfer timeout failed.
Check the connections between PC and the unit and to try the update again.</source>
        <translation>Se agotó el tiempo de espera de la transferencia.
Compruebe la conexión entre el PC y el controlador e intente actualizar de nuevo.</translation>
    </message>
    <message>
        <source>Transfer failed. Packets skipped.
Check the connections between PC and the unit and to try the update again.</source>
        <translation>La transferencia falló. Se omitieron paquetes.
Compruebe la conexión entre el PC y el controlador e intente actualizar de nuevo.</translation>
    </message>
    <message>
        <source>Transfer failed. Wrong md5.
Check the connections between PC and the unit and to try the update again.</source>
        <translation>La transferencia falló. La suma MD5 no coincide.
Compruebe la conexión entre el PC y el controlador e intente actualizar de nuevo.</translation>
    </message>
    <message>
        <source>Updating failed. Wrong file or some internal error.
Check the connections between PC and the unit and to try the update again.</source>
        <translation>La actualización falló. Archivo incorrecto o error interno.
Compruebe la conexión entre el PC y el controlador e intente actualizar de nuevo.</translation>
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
        <translation>Problema con la conexión a internet</translation>
    </message>
    <message>
        <source>Error saving firmware to disk.</source>
        <translation>Error al guardar el firmware en el disco.</translation>
    </message>
    <message>
        <source>Check the HD, connections between PC and the unit and to try the update again.</source>
        <translation>Compruebe el disco y la conexión entre el PC y el controlador e intente actualizar de nuevo.</translation>
    </message>
    <message>
        <source>The downloaded image does not match the update server&apos;s index.</source>
        <translation>La imagen descargada no coincide con el índice del servidor de actualizaciones.</translation>
    </message>
    <message>
        <source>The update to %1 has taken: the unit reports %2.</source>
        <translation>La actualización a %1 se ha aplicado: el controlador indica %2.</translation>
    </message>
    <message>
        <source>The update to %1 has not taken: the unit still reports %2. Update it again.</source>
        <translation>La actualización a %1 no se ha aplicado: el controlador sigue indicando %2. Actualícelo de nuevo.</translation>
    </message>
    <message>
        <source>The last update of this %1 to %2 did not finish. Send its image again now?</source>
        <translation>La última actualización de este %1 a %2 no terminó. ¿Enviar su imagen de nuevo ahora?</translation>
    </message>
    <message>
        <source>The last update of this %1 from a local file did not finish. Send its image again now?</source>
        <translation>La última actualización de este %1 desde un archivo local no terminó. ¿Enviar su imagen de nuevo ahora?</translation>
    </message>
    <message>
        <source>The update server&apos;s index is not signed by the updater&apos;s publisher.</source>
        <translation>El índice del servidor de actualizaciones no está firmado por el editor del actualizador.</translation>
    </message>
    <message>
        <source>The update server offered an older index than one this updater has already seen.</source>
        <translation>El servidor de actualizaciones ofreció un índice más antiguo que uno que este actualizador ya ha visto.</translation>
    </message>
    <message>
        <source>The update server&apos;s index has expired.</source>
        <translation>El índice del servidor de actualizaciones ha caducado.</translation>
    </message>
    <message>
        <source>A report of this run is in %1.</source>
        <translation>Hay un informe de esta ejecución en %1.</translation>
    </message>
    <message>
        <source>The unit was found, but access was denied. The udev rule that allows it is installed and applies from the next plug-in: unplug the unit and plug it in again.</source>
        <translation>Se encontró el controlador, pero se denegó el acceso. La regla de udev que lo permite está instalada y se aplica a partir de la próxima conexión: desconecte el controlador y vuelva a conectarlo.</translation>
    </message>
    <message>
        <source>The unit was found, but access was denied. To allow it: sudo cp %1 /etc/udev/rules.d/ and reconnect the unit.</source>
        <translation>Se encontró el controlador, pero se denegó el acceso. Para permitirlo, ejecute sudo cp %1 /etc/udev/rules.d/ y vuelva a conectar el controlador.</translation>
    </message>
    <message>
        <source>The unit was found, but access was denied. To allow it, install the udev rule 70-quilmo-units.rules as the updater&apos;s README describes and reconnect the unit.</source>
        <translation>Se encontró el controlador, pero se denegó el acceso. Para permitirlo, instale la regla de udev 70-quilmo-units.rules como se describe en el README del actualizador y vuelva a conectar el controlador.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 %, %2 left</source>
        <translation>%1 %, quedan %2</translation>
    </message>
    <message>
        <source>Change log</source>
        <translation>Registro de cambios</translation>
    </message>
    <message>
        <source>New firmware for the unit</source>
        <translation>Nuevo firmware para el controlador</translation>
    </message>
    <message>
        <source>Downloading the firmware</source>
        <translation>Descarga del firmware</translation>
    </message>
    <message>
        <source>Transfer: the image is ready, press Update Device</source>
        <translation>Transferencia: lista, pulse «Actualizar dispositivo»</translation>
    </message>
    <message>
        <source>New version of the Quilmo updater</source>
        <translation>Nueva versión de Quilmo Updater</translation>
    </message>
    <message>
        <source>The unit is in use by another updater.
Close the other updater and try again.</source>
        <translation>La unidad está en uso por otro actualizador.
Cierre el otro actualizador e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The Quilmo updater&apos;s folder %1 is in use by another updater (process %2).</source>
        <translation>La carpeta %1 del actualizador de Quilmo está en uso por otro actualizador (proceso %2).</translation>
    </message>
    <message>
        <source>The update server&apos;s index is signed with a time in the future; check this computer&apos;s date and time.</source>
        <translation>El índice del servidor de actualizaciones está firmado con una hora futura; compruebe la fecha y la hora de este equipo.</translation>
    </message>
    <message>
        <source>The updater&apos;s record of the newest index it accepted is damaged. Removing this file accepts the update server&apos;s current index:</source>
        <translation>El registro del actualizador del índice más reciente que aceptó está dañado. Si elimina este archivo, se aceptará el índice actual del servidor de actualizaciones:</translation>
    </message>
    <message>
        <source>Transfer: download failed, trying again in %1 s (%2 of %3)</source>
        <translation>Transferencia: la descarga falló, se reintenta en %1 s (%2 de %3)</translation>
    </message>
    <message>
        <source>The firmware file changed after it was checked, so it was not sent whole and nothing was installed.
Try the update again.</source>
        <translation>El archivo de firmware cambió después de comprobarlo, así que no se envió completo y no se instaló nada.
Vuelva a intentar la actualización.</translation>
    </message>
    <message>
        <source>The update history %1 cannot be written: %2. Nothing was sent.</source>
        <translation>No se puede escribir el historial de actualizaciones %1: %2. No se envió nada.</translation>
    </message>
</context>
<context>
    <name>ProgressLine</name>
    <message>
        <source>%1 left</source>
        <translation>quedan %1</translation>
    </message>
</context>
<context>
    <name>SiteCheck</name>
    <message>
        <source>Site: %1</source>
        <translation>Sitio: %1</translation>
    </message>
    <message>
        <source>The index %1 cannot be fetched: %2</source>
        <translation>No se puede obtener el índice %1: %2</translation>
    </message>
    <message>
        <source>The index holds more than %1 bytes: the update refuses it.</source>
        <translation>El índice ocupa más de %1 bytes: la actualización lo rechaza.</translation>
    </message>
    <message>
        <source>This build checks no signature: any copy of the index is taken.</source>
        <translation>Esta compilación no comprueba firmas: se acepta cualquier copia del índice.</translation>
    </message>
    <message>
        <source>The index&apos;s signature cannot be fetched: %1</source>
        <translation>No se puede obtener la firma del índice: %1</translation>
    </message>
    <message>
        <source>The index is refused: %1</source>
        <translation>El índice se rechaza: %1</translation>
    </message>
    <message>
        <source>The index is signed in the future (%1): once taken, it would refuse every index signed before that.</source>
        <translation>El índice está firmado en el futuro (%1): una vez aceptado, haría rechazar todo índice firmado antes.</translation>
    </message>
    <message>
        <source>The signature holds: signed %1 by a key of this build.</source>
        <translation>La firma es válida: firmada el %1 con una clave de esta compilación.</translation>
    </message>
    <message>
        <source>the update refuses this address</source>
        <translation>la actualización rechaza esta dirección</translation>
    </message>
    <message>
        <source>line %1 is ignored: it holds no &quot;=&quot;</source>
        <translation>la línea %1 se ignora: no contiene «=»</translation>
    </message>
    <message>
        <source>line %1 is ignored: the updater reads no key %2</source>
        <translation>la línea %1 se ignora: el actualizador no lee ninguna clave %2</translation>
    </message>
    <message>
        <source>line %1 is ignored: %2 is given again on line %3, which wins</source>
        <translation>la línea %1 se ignora: %2 aparece de nuevo en la línea %3, que prevalece</translation>
    </message>
    <message>
        <source>line %1 is refused: %2 is not a version a unit can hold (a whole number from 0 to 255)</source>
        <translation>la línea %1 se rechaza: %2 no es una versión que pueda tener un equipo (un número entero de 0 a 255)</translation>
    </message>
    <message>
        <source>line %1 is refused: %2 is not 64 hexadecimal characters, so the whole index is untrusted</source>
        <translation>la línea %1 se rechaza: %2 no son 64 caracteres hexadecimales, así que no se confía en todo el índice</translation>
    </message>
    <message>
        <source> (left half)</source>
        <translation> (mitad izquierda)</translation>
    </message>
    <message>
        <source> (right half)</source>
        <translation> (mitad derecha)</translation>
    </message>
    <message>
        <source>Unit type %1: nothing is offered</source>
        <translation>Tipo de equipo %1: no se ofrece nada</translation>
    </message>
    <message>
        <source>Unit type %1: nothing is offered: the signed index names no %2</source>
        <translation>Tipo de equipo %1: no se ofrece nada: el índice firmado no indica %2</translation>
    </message>
    <message>
        <source>Unit type %1: a unit at 0.0 to %2 is offered %3; at %3 or later, nothing</source>
        <translation>Tipo de equipo %1: a un equipo con 0.0 a %2 se le ofrece %3; con %3 o posterior, nada</translation>
    </message>
    <message>
        <source>Unit type %1: %2 is offered to no unit</source>
        <translation>Tipo de equipo %1: %2 no se ofrece a ningún equipo</translation>
    </message>
    <message>
        <source>  change log %1: %2 bytes</source>
        <translation>  registro de cambios %1: %2 bytes</translation>
    </message>
    <message>
        <source>  change log %1 cannot be fetched: %2</source>
        <translation>  no se puede obtener el registro de cambios %1: %2</translation>
    </message>
    <message>
        <source>  image %1 cannot be fetched: %2</source>
        <translation>  no se puede obtener la imagen %1: %2</translation>
    </message>
    <message>
        <source>  image %1: %2 bytes, more than the %3 a unit takes</source>
        <translation>  imagen %1: %2 bytes, más de los %3 que admite un equipo</translation>
    </message>
    <message>
        <source>  image %1: %2 bytes, no Sha256 named</source>
        <translation>  imagen %1: %2 bytes, sin Sha256 indicado</translation>
    </message>
    <message>
        <source>  image %1: %2 bytes, its Sha256 matches</source>
        <translation>  imagen %1: %2 bytes, su Sha256 coincide</translation>
    </message>
    <message>
        <source>  image %1: %2 bytes, its Sha256 does not match the index</source>
        <translation>  imagen %1: %2 bytes, su Sha256 no coincide con el índice</translation>
    </message>
    <message>
        <source>The site is sound.</source>
        <translation>El sitio está en orden.</translation>
    </message>
    <message>
        <source>The site is not sound: %1 faults.</source>
        <translation>El sitio no está en orden: %1 fallos.</translation>
    </message>
    <message>
        <source>The index time kept in %1 is damaged: every index is refused until it is removed.</source>
        <translation>La hora del índice guardada en %1 está dañada: se rechaza todo índice hasta que se elimine.</translation>
    </message>
</context>
<context>
    <name>StopSignalGuard</name>
    <message>
        <source>A firmware update is in progress; it will finish first.</source>
        <translation>Se está actualizando el firmware; primero terminará la actualización.</translation>
    </message>
</context>
<context>
    <name>TerminalQuestion</name>
    <message>
        <source>Not flashed: there is no terminal to ask on; --yes answers the question with yes.</source>
        <translation>No se ha grabado nada: no hay ningún terminal en el que preguntar; --yes responde sí a la pregunta.</translation>
    </message>
    <message>
        <source>Update %1 from %2 to %3?</source>
        <translation>¿Actualizar %1 de %2 a %3?</translation>
    </message>
    <message>
        <source>Flash %1 (%2) with %3?</source>
        <translation>¿Grabar %3 en %1 (%2)?</translation>
    </message>
    <message>
        <source>[y/N]</source>
        <comment>the answers to a yes/no question as the user types them; No, the default, in capitals</comment>
        <translation>[s/N]</translation>
    </message>
    <message>
        <source>Not flashed: the answer was No.</source>
        <translation>No se ha grabado nada: la respuesta fue No.</translation>
    </message>
    <message>
        <source>y|yes</source>
        <comment>the answers that are yes, short ones first, separated by |</comment>
        <translation>s|sí|si</translation>
    </message>
    <message>
        <source>n|no</source>
        <comment>the answers that are no, short ones first, separated by |</comment>
        <translation>n|no</translation>
    </message>
    <message>
        <source>Please answer y or n.</source>
        <translation>Responda s o n.</translation>
    </message>
</context>
<context>
    <name>quilmo-cli</name>
    <message>
        <source>Waiting for a unit to be plugged in...</source>
        <translation>Esperando a que se conecte un controlador...</translation>
    </message>
    <message>
        <source>(one half; its partner is not plugged in)</source>
        <translation>(una mitad; la otra no está conectada)</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>no se puede abrir: %1</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>no se puede abrir</translation>
    </message>
    <message>
        <source>firmware %1</source>
        <translation>firmware %1</translation>
    </message>
    <message>
        <source>firmware unknown (no version report)</source>
        <translation>firmware desconocido (no informa de su versión)</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>n.º de serie %1</translation>
    </message>
    <message>
        <source>%1 connected (%2), firmware %3</source>
        <translation>%1 conectado (%2), firmware %3</translation>
    </message>
    <message>
        <source>%1 connected (%2), firmware unknown (no version report)</source>
        <translation>%1 conectado (%2), firmware desconocido (no informa de su versión)</translation>
    </message>
    <message>
        <source>Waiting for the next unit to be plugged in...</source>
        <translation>Esperando a que se conecte el siguiente controlador...</translation>
    </message>
    <message>
        <source>done</source>
        <translation>completado</translation>
    </message>
    <message>
        <source>nothing-to-do</source>
        <translation>nada que hacer</translation>
    </message>
    <message>
        <source>no-unit</source>
        <translation>sin controlador</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>detenido</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fallido</translation>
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
        <translation>sin controlador</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 (quilmo-cli update offers it)</source>
        <translation>%1 (quilmo-cli update lo ofrece)</translation>
    </message>
    <message>
        <source>%1 Yes (--yes)</source>
        <translation>%1 Sí (--yes)</translation>
    </message>
    <message>
        <source>Latest version: %1 (newer than the unit&apos;s)</source>
        <translation>Última versión: %1 (más reciente que la del controlador)</translation>
    </message>
    <message>
        <source>Change log:</source>
        <translation>Cambios:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocida</translation>
    </message>
    <message>
        <source>A newer Quilmo updater build: %1</source>
        <translation>Hay una compilación más reciente de Quilmo updater: %1</translation>
    </message>
    <message>
        <source>A newer Quilmo updater (0.%1) comes first: install it from %2, then update the unit.</source>
        <translation>Primero hace falta un Quilmo updater más reciente (0.%1): instálelo desde %2 y después actualice el controlador.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <source>A local firmware file is ready to flash: %1</source>
        <translation>Hay un archivo de firmware local listo para grabar: %1</translation>
    </message>
    <message>
        <source>local file</source>
        <translation>archivo local</translation>
    </message>
    <message>
        <source>no end (interrupted)</source>
        <translation>sin final (interrumpida)</translation>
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
        <translation>fallida: %1</translation>
    </message>
    <message>
        <source>offered again</source>
        <translation>ofrecida de nuevo</translation>
    </message>
    <message>
        <source>taken (the unit reported %1)</source>
        <translation>aplicada (el controlador informó %1)</translation>
    </message>
    <message>
        <source>not taken (the unit reported %1)</source>
        <translation>no aplicada (el controlador informó %1)</translation>
    </message>
    <message>
        <source>The log file %1 cannot be written.</source>
        <translation>No se puede escribir el archivo de registro %1.</translation>
    </message>
    <message>
        <source>The log of a dual unit cannot be read.</source>
        <translation>No se puede leer el registro de un controlador doble.</translation>
    </message>
    <message>
        <source>Reading the log</source>
        <translation>Lectura del registro</translation>
    </message>
    <message>
        <source>Download log file is complete: %1</source>
        <translation>El archivo de registro se ha descargado por completo: %1</translation>
    </message>
    <message>
        <source>No update recorded yet.</source>
        <translation>Todavía no hay ninguna actualización registrada.</translation>
    </message>
    <message>
        <source>%1 cannot be read, or is empty.</source>
        <translation>No se puede leer %1 o está vacío.</translation>
    </message>
    <message>
        <source>%1 has the SHA-256 %2, not %3: nothing was sent.</source>
        <translation>%1 tiene el SHA-256 %2, no %3: no se ha enviado nada.</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Envío</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Instalación</translation>
    </message>
    <message>
        <source>The image of %1 is already here; no download needed.</source>
        <translation>La imagen de %1 ya está aquí; no hace falta descargarla.</translation>
    </message>
    <message>
        <source>The download failed; trying again in %1 s (%2 of %3)...</source>
        <translation>La descarga falló; se reintenta en %1 s (%2 de %3)...</translation>
    </message>
    <message>
        <source>The download goes on from %1 %.</source>
        <translation>La descarga continúa desde el %1 %.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 bytes)</translation>
    </message>
    <message>
        <source>The bundle was not made: %1</source>
        <translation>El paquete no se creó: %1</translation>
    </message>
    <message>
        <source>busy: in use by another updater</source>
        <translation>ocupada: en uso por otro actualizador</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 no es un archivo normal.</translation>
    </message>
    <message>
        <source>Only the newest %1 records are listed: the %2 bytes of history before them were not read.</source>
        <translation>Solo se muestran los %1 registros más recientes: los %2 bytes del historial anteriores a ellos no se leyeron.</translation>
    </message>
    <message>
        <source>%1 is too large for a firmware image: %2 bytes, at most %3.</source>
        <translation>%1 es demasiado grande para una imagen de firmware: %2 bytes, como máximo %3.</translation>
    </message>
    <message>
        <source>The bundle is in %1; &apos;quilmo-cli update --from %1&apos; reads it.</source>
        <translation>El paquete está en %1; «quilmo-cli update --from %1» lo lee.</translation>
    </message>
    <message>
        <source>%1: skipped (%2)</source>
        <translation>%1: omitida (%2)</translation>
    </message>
    <message>
        <source>Bench: %1 done, %2 failed, %3 skipped</source>
        <translation>Banco: %1 terminadas, %2 fallidas, %3 omitidas</translation>
    </message>
    <message>
        <source>Done: %1</source>
        <translation>Terminadas: %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Fallidas: %1</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Omitidas: %1</translation>
    </message>
</context>
</TS>
