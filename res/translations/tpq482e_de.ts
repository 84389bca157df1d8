<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
    <context>
        <name>Command</name>
        <message>
            <source>About</source>
            <translation>Info</translation>
        </message>
        <message>
            <source>COMUNICATION</source>
            <translation>KOMMUNIKATION</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopieren</translation>
        </message>
        <message>
            <source>Copy the selected channels to the clipboard and empty them</source>
            <translation>Die gewählten Kanäle in die Zwischenablage kopieren und leeren</translation>
        </message>
        <message>
            <source>Copy the selected channels to the clipboard as CSV</source>
            <translation>Die gewählten Kanäle als CSV in die Zwischenablage kopieren</translation>
        </message>
        <message>
            <source>Create a new document</source>
            <translation>Ein neues Dokument anlegen</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Ausschneiden</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Display program information, version number and copyright</source>
            <translation>Programminformation, Versionsnummer und Copyright anzeigen</translation>
        </message>
        <message>
            <source>Empty the selected channels</source>
            <translation>Die gewählten Kanäle leeren</translation>
        </message>
        <message>
            <source>Fill the channels from the current one with the clipboard's CSV rows</source>
            <translation>Die Kanäle ab dem aktuellen mit den CSV-Zeilen der Zwischenablage füllen</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Hilfe</translation>
        </message>
        <message>
            <source>Insert an empty channel; the channels below move down</source>
            <translation>Einen leeren Kanal einfügen; die Kanäle darunter rücken nach unten</translation>
        </message>
        <message>
            <source>List the differences between the document and a configuration file</source>
            <translation>Die Unterschiede zwischen dem Dokument und einer Konfigurationsdatei auflisten</translation>
        </message>
        <message>
            <source>Move the selected channels down one</source>
            <translation>Die gewählten Kanäle um einen nach unten verschieben</translation>
        </message>
        <message>
            <source>Move the selected channels up one</source>
            <translation>Die gewählten Kanäle um einen nach oben verschieben</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Neu</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Öffnen</translation>
        </message>
        <message>
            <source>Open an existing document</source>
            <translation>Ein vorhandenes Dokument öffnen</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Einfügen</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Drucken</translation>
        </message>
        <message>
            <source>Print the active document</source>
            <translation>Das aktive Dokument drucken</translation>
        </message>
        <message>
            <source>Quit the application; prompts to save documents</source>
            <translation>Das Programm beenden; fragt, ob Dokumente gespeichert werden sollen</translation>
        </message>
        <message>
            <source>Read a CSV channel list into the channels</source>
            <translation>Eine CSV-Kanalliste in die Kanäle einlesen</translation>
        </message>
        <message>
            <source>Read the radio back after each write and compare</source>
            <translation>Das Funkgerät nach jedem Schreiben zurücklesen und vergleichen</translation>
        </message>
        <message>
            <source>Read/Write</source>
            <translation>Lesen/Schreiben</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Wiederholen</translation>
        </message>
        <message>
            <source>Redo the change undone last</source>
            <translation>Die zuletzt rückgängig gemachte Änderung wiederholen</translation>
        </message>
        <message>
            <source>Remove the channel; the channels below move up</source>
            <translation>Den Kanal entfernen; die Kanäle darunter rücken nach oben</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Speichern unter</translation>
        </message>
        <message>
            <source>Save the active document</source>
            <translation>Das aktive Dokument speichern</translation>
        </message>
        <message>
            <source>Save the active document with a new name</source>
            <translation>Das aktive Dokument unter einem neuen Namen speichern</translation>
        </message>
        <message>
            <source>Select Write / Read</source>
            <translation>Schreiben / Lesen wählen</translation>
        </message>
        <message>
            <source>Setting Squelch &amp; Calibration</source>
            <translation>Squelch &amp; Kalibrierung einstellen</translation>
        </message>
        <message>
            <source>Show or hide the status bar</source>
            <translation>Statusleiste ein- oder ausblenden</translation>
        </message>
        <message>
            <source>Show or hide the toolbar</source>
            <translation>Symbolleiste ein- oder ausblenden</translation>
        </message>
        <message>
            <source>Sort the channels by RX frequency, empty channels last</source>
            <translation>Die Kanäle nach RX-Frequenz sortieren, leere Kanäle zuletzt</translation>
        </message>
        <message>
            <source>Squelch/Calibration</source>
            <translation>Squelch/Kalibrierung</translation>
        </message>
        <message>
            <source>Toggle StatusBar</source>
            <translation>Statusleiste ein/aus</translation>
        </message>
        <message>
            <source>Toggle ToolBar</source>
            <translation>Symbolleiste ein/aus</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Rückgängig</translation>
        </message>
        <message>
            <source>Undo the last change</source>
            <translation>Die letzte Änderung rückgängig machen</translation>
        </message>
        <message>
            <source>Write the channels as a CSV channel list</source>
            <translation>Die Kanäle als CSV-Kanalliste schreiben</translation>
        </message>
        <message>
            <source>Write the configuration into several radios at once</source>
            <translation>Die Konfiguration in mehrere Funkgeräte zugleich schreiben</translation>
        </message>
    </context>
    <context>
        <name>Compare</name>
        <message>
            <source>%1 bytes differ</source>
            <translation>%1 Bytes weichen ab</translation>
        </message>
        <message>
            <source>1 byte differs</source>
            <translation>1 Byte weicht ab</translation>
        </message>
        <message>
            <source>Compare With %1</source>
            <translation>Vergleichen mit %1</translation>
        </message>
        <message>
            <source>The document against %1</source>
            <translation>Das Dokument gegen %1</translation>
        </message>
        <message>
            <source>The document against the image read from the radio</source>
            <translation>Das Dokument gegen das vom Funkgerät gelesene Abbild</translation>
        </message>
        <message>
            <source>the images are the same</source>
            <translation>die Abbilder sind gleich</translation>
        </message>
    </context>
    <context>
        <name>CsvRowsDialog</name>
        <message>
            <source>%1 channel will be filled.</source>
            <translation>%1 Kanal wird belegt.</translation>
        </message>
        <message>
            <source>%1 channels will be filled.</source>
            <translation>%1 Kanäle werden belegt.</translation>
        </message>
        <message>
            <source>%1 of the ticked rows cannot be imported with the others: untick it.</source>
            <translation>%1 der angekreuzten Zeilen kann nicht mit den anderen importiert werden: Kreuz entfernen.</translation>
        </message>
        <message>
            <source>%1 of the ticked rows cannot be imported with the others: untick them.</source>
            <translation>%1 der angekreuzten Zeilen können nicht mit den anderen importiert werden: Kreuze entfernen.</translation>
        </message>
        <message>
            <source>Each ticked row sets the channel of its Location.</source>
            <translation>Jede angekreuzte Zeile setzt den Kanal ihrer Location.</translation>
        </message>
        <message>
            <source>Import Channel List</source>
            <translation>Kanalliste importieren</translation>
        </message>
        <message>
            <source>The ticked rows fill channels 1, 2, 3 ... in the order of their Locations.</source>
            <translation>Die angekreuzten Zeilen belegen die Kanäle 1, 2, 3 ... in der Reihenfolge ihrer Locations.</translation>
        </message>
        <message>
            <source>Tick the rows to import.</source>
            <translation>Die zu importierenden Zeilen ankreuzen.</translation>
        </message>
    </context>
    <context>
        <name>FleetDialog</name>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Start</translation>
        </message>
        <message>
            <source>Verify after write</source>
            <translation>Nach dem Schreiben prüfen</translation>
        </message>
        <message>
            <source>Write to Several Radios</source>
            <translation>In mehrere Funkgeräte schreiben</translation>
        </message>
        <message>
            <source>ok</source>
            <translation>ok</translation>
        </message>
    </context>
    <context>
        <name>HelpWindow</name>
        <message>
            <source>&amp;Back</source>
            <translation>&amp;Zurück</translation>
        </message>
        <message>
            <source>Contents</source>
            <translation>Inhalt</translation>
        </message>
        <message>
            <source>F&amp;orward</source>
            <translation>&amp;Vorwärts</translation>
        </message>
        <message>
            <source>Find &amp;Next</source>
            <translation>&amp;Weitersuchen</translation>
        </message>
        <message>
            <source>Find in the guide</source>
            <translation>In der Anleitung suchen</translation>
        </message>
        <message>
            <source>Guide</source>
            <translation>Anleitung</translation>
        </message>
        <message>
            <source>Not found</source>
            <translation>Nicht gefunden</translation>
        </message>
        <message>
            <source>TPQ-482E Help</source>
            <translation>TPQ-482E Hilfe</translation>
        </message>
    </context>
    <context>
        <name>MainFrame</name>
        <message>
            <source>Configuration</source>
            <translation>Konfiguration</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Bereit</translation>
        </message>
        <message>
            <source>Toolbar</source>
            <translation>Symbolleiste</translation>
        </message>
    </context>
    <context>
        <name>Menu</name>
        <message>
            <source>&amp;About TPQ-482E...</source>
            <translation>&amp;Info über TPQ-482E...</translation>
        </message>
        <message>
            <source>&amp;Compare With…</source>
            <translation>&amp;Vergleichen mit…</translation>
        </message>
        <message>
            <source>&amp;Copy	Ctrl+C</source>
            <translation>&amp;Kopieren	Ctrl+C</translation>
        </message>
        <message>
            <source>&amp;Delete	Del</source>
            <translation>&amp;Löschen	Del</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Bearbeiten</translation>
        </message>
        <message>
            <source>&amp;Export Channel List…</source>
            <translation>Kanalliste e&amp;xportieren…</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Datei</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Hilfe</translation>
        </message>
        <message>
            <source>&amp;Help For TPQ-482E</source>
            <translation>&amp;Hilfe zu TPQ-482E</translation>
        </message>
        <message>
            <source>&amp;Import Channel List...</source>
            <translation>Kanalliste &amp;importieren...</translation>
        </message>
        <message>
            <source>&amp;Insert Empty Channel</source>
            <translation>Leeren Kanal ei&amp;nfügen</translation>
        </message>
        <message>
            <source>&amp;Modem Select	Ctrl + M</source>
            <translation>&amp;Modemauswahl	Ctrl + M</translation>
        </message>
        <message>
            <source>&amp;New	Ctrl+N</source>
            <translation>&amp;Neu	Ctrl+N</translation>
        </message>
        <message>
            <source>&amp;Open...	Ctrl+O</source>
            <translation>Ö&amp;ffnen...	Ctrl+O</translation>
        </message>
        <message>
            <source>&amp;Paste	Ctrl+V</source>
            <translation>E&amp;infügen	Ctrl+V</translation>
        </message>
        <message>
            <source>&amp;Port</source>
            <translation>&amp;Port</translation>
        </message>
        <message>
            <source>&amp;Print...	Ctrl+P</source>
            <translation>&amp;Drucken...	Ctrl+P</translation>
        </message>
        <message>
            <source>&amp;Program</source>
            <translation>&amp;Programmieren</translation>
        </message>
        <message>
            <source>&amp;Redo	Ctrl+Y</source>
            <translation>&amp;Wiederholen	Ctrl+Y</translation>
        </message>
        <message>
            <source>&amp;Save	Ctrl+S</source>
            <translation>&amp;Speichern	Ctrl+S</translation>
        </message>
        <message>
            <source>&amp;Sort by RX Frequency</source>
            <translation>Nach RX-Frequenz &amp;sortieren</translation>
        </message>
        <message>
            <source>&amp;Status Bar</source>
            <translation>&amp;Statusleiste</translation>
        </message>
        <message>
            <source>&amp;Toolbar</source>
            <translation>S&amp;ymbolleiste</translation>
        </message>
        <message>
            <source>&amp;Undo	Ctrl+Z</source>
            <translation>&amp;Rückgängig	Ctrl+Z</translation>
        </message>
        <message>
            <source>&amp;Verify After Write</source>
            <translation>Nach dem Schreiben &amp;prüfen</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Ansicht</translation>
        </message>
        <message>
            <source>&amp;W/R	Ctrl + W</source>
            <translation>&amp;S/L	Ctrl + W</translation>
        </message>
        <message>
            <source>Cu&amp;t	Ctrl+X</source>
            <translation>&amp;Ausschneiden	Ctrl+X</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Beenden</translation>
        </message>
        <message>
            <source>Move &amp;Up	Ctrl+Up</source>
            <translation>Nach &amp;oben	Ctrl+Up</translation>
        </message>
        <message>
            <source>Move Do&amp;wn	Ctrl+Down</source>
            <translation>Nach &amp;unten	Ctrl+Down</translation>
        </message>
        <message>
            <source>Re&amp;move Channel</source>
            <translation>Kanal en&amp;tfernen</translation>
        </message>
        <message>
            <source>Save &amp;As...</source>
            <translation>Speichern &amp;unter...</translation>
        </message>
        <message>
            <source>Squelch &amp;&amp; &amp;Calibration...</source>
            <translation>Squelch &amp;&amp; &amp;Kalibrierung...</translation>
        </message>
        <message>
            <source>Write to &amp;Several Radios…</source>
            <translation>In &amp;mehrere Funkgeräte schreiben…</translation>
        </message>
    </context>
    <context>
        <name>Message</name>
        <message>
            <source>  Check your radio power ON or OFF !

 Or check your radio connectted to PC !</source>
            <translation>  Prüfen Sie, ob das Funkgerät eingeschaltet ist!

 Oder prüfen Sie, ob das Funkgerät mit dem PC verbunden ist!</translation>
        </message>
        <message>
            <source>%1 channels filled</source>
            <translation>%1 Kanäle belegt</translation>
        </message>
        <message>
            <source>%1 dosen't have under 400 value</source>
            <translation>%1 hat keine Werte unter 400</translation>
        </message>
        <message>
            <source>%1 is %2 bytes; a configuration file is %3 bytes</source>
            <translation>%1 hat %2 Bytes; eine Konfigurationsdatei hat %3 Bytes</translation>
        </message>
        <message>
            <source>%1 is in use by PID %d (%2)</source>
            <translation>%1 ist von PID %d (%2) belegt</translation>
        </message>
        <message>
            <source>%1 is in use by another program</source>
            <translation>%1 ist von einem anderen Programm belegt</translation>
        </message>
        <message>
            <source>%1 is not a setting of the radio</source>
            <translation>%1 ist keine Einstellung des Funkgeräts</translation>
        </message>
        <message>
            <source>%1; brltty, the braille display service, takes CH340 adapters for itself: see &quot;The programming cable&quot; in the user guide</source>
            <translation>%1; brltty, der Dienst für Braillezeilen, nimmt CH340-Adapter für sich in Beschlag: siehe „The programming cable“ in der Anleitung</translation>
        </message>
        <message>
            <source>1 channel filled</source>
            <translation>1 Kanal belegt</translation>
        </message>
        <message>
            <source>Cannot Open File!</source>
            <translation>Datei kann nicht geöffnet werden!</translation>
        </message>
        <message>
            <source>Cannot Print!</source>
            <translation>Drucken nicht möglich!</translation>
        </message>
        <message>
            <source>Cannot Save File!</source>
            <translation>Datei kann nicht gespeichert werden!</translation>
        </message>
        <message>
            <source>Cannot import %1</source>
            <translation>%1 kann nicht importiert werden</translation>
        </message>
        <message>
            <source>Cannot paste</source>
            <translation>Einfügen nicht möglich</translation>
        </message>
        <message>
            <source>Cannot save the backup of the radio's image!</source>
            <translation>Die Sicherung des Funkgeräte-Images kann nicht gespeichert werden!</translation>
        </message>
        <message>
            <source>Cannot save the trace file!</source>
            <translation>Die Trace-Datei kann nicht gespeichert werden!</translation>
        </message>
        <message>
            <source>Cannot write the service log!</source>
            <translation>Das Service-Protokoll kann nicht geschrieben werden!</translation>
        </message>
        <message>
            <source>Channel %d: %1 is below what the radio can hold</source>
            <translation>Kanal %d: %1 liegt unter dem, was das Funkgerät speichern kann</translation>
        </message>
        <message>
            <source>Channel %d: %1 is beyond what the radio can hold</source>
            <translation>Kanal %d: %1 liegt über dem, was das Funkgerät speichern kann</translation>
        </message>
        <message>
            <source>Channel %d: %1 is negative</source>
            <translation>Kanal %d: %1 ist negativ</translation>
        </message>
        <message>
            <source>Channel %d: %1 is not None, CTCSS or DCS</source>
            <translation>Kanal %d: %1 ist weder None noch CTCSS oder DCS</translation>
        </message>
        <message>
            <source>Channel %d: %1 is not None, CTCSS, DCS or Two tone</source>
            <translation>Kanal %d: %1 ist weder None noch CTCSS, DCS oder Two tone</translation>
        </message>
        <message>
            <source>Channel %d: %1 is not Tone A, Tone B or Both</source>
            <translation>Kanal %d: %1 ist weder Tone A noch Tone B oder Both</translation>
        </message>
        <message>
            <source>Channel %d: %1 is not a code of the DCS table</source>
            <translation>Kanal %d: %1 ist kein Code der DCS-Tabelle</translation>
        </message>
        <message>
            <source>Channel %d: %1 is not a number</source>
            <translation>Kanal %d: %1 ist keine Zahl</translation>
        </message>
        <message>
            <source>Channel %d: %1 is not a step of the radio</source>
            <translation>Kanal %d: %1 ist kein Kanalraster des Funkgeräts</translation>
        </message>
        <message>
            <source>Channel %d: %1 is not a tone of the CTCSS table</source>
            <translation>Kanal %d: %1 ist kein Ton der CTCSS-Tabelle</translation>
        </message>
        <message>
            <source>Channel %d: %1 is not a two-tone setting</source>
            <translation>Kanal %d: %1 ist keine Two-Tone-Einstellung</translation>
        </message>
        <message>
            <source>Channel %d: RX %1 MHz is outside the %2's %3 MHz</source>
            <translation>Kanal %d: RX %1 MHz liegt außerhalb des Bereichs %3 MHz des %2</translation>
        </message>
        <message>
            <source>Channel 1 is the first channel: it cannot move up.</source>
            <translation>Kanal 1 ist der erste Kanal: er kann nicht nach oben rücken.</translation>
        </message>
        <message>
            <source>Channel 16 is not empty: the radio has 16 channels, so no channel can move down to make room. Delete or remove a channel first.</source>
            <translation>Kanal 16 ist nicht leer: das Funkgerät hat 16 Kanäle, also kann kein Kanal nach unten rücken, um Platz zu machen. Zuerst einen Kanal löschen oder entfernen.</translation>
        </message>
        <message>
            <source>Channel 16 is the last channel: it cannot move down.</source>
            <translation>Kanal 16 ist der letzte Kanal: er kann nicht nach unten rücken.</translation>
        </message>
        <message>
            <source>Error while Creating ThreadWatchComm,%1</source>
            <translation>Fehler beim Erzeugen von ThreadWatchComm,%1</translation>
        </message>
        <message>
            <source>Error!</source>
            <translation>Fehler!</translation>
        </message>
        <message>
            <source>Fail to open %1</source>
            <translation>%1 kann nicht geöffnet werden</translation>
        </message>
        <message>
            <source>Fail to open PORT%1</source>
            <translation>PORT%1 kann nicht geöffnet werden</translation>
        </message>
        <message>
            <source>Input Hexa code!</source>
            <translation>Hex-Code eingeben!</translation>
        </message>
        <message>
            <source>Input Rx Frequency first!</source>
            <translation>Zuerst die Rx-Frequenz eingeben!</translation>
        </message>
        <message>
            <source>Invalid serial command transfer!</source>
            <translation>Ungültige Übertragung des seriellen Befehls!</translation>
        </message>
        <message>
            <source>It is not used in Dumb Mode!</source>
            <translation>Im Dumb Mode nicht verwendet!</translation>
        </message>
        <message>
            <source>Model %d is not one of WQ510, WQ540, WQ610, WQ640, WQ610E, WQ640E</source>
            <translation>Modell %d ist keines von WQ510, WQ540, WQ610, WQ640, WQ610E, WQ640E</translation>
        </message>
        <message>
            <source>Modem baud rate %1/%2 is not one of the modem type's rates</source>
            <translation>Modem-Baudrate %1/%2 ist keine Baudrate des Modemtyps</translation>
        </message>
        <message>
            <source>More than one modem type is chosen (GMSK, FFSK, AFSK)</source>
            <translation>Mehr als ein Modemtyp ist gewählt (GMSK, FFSK, AFSK)</translation>
        </message>
        <message>
            <source>No channel is selected.</source>
            <translation>Kein Kanal ist gewählt.</translation>
        </message>
        <message>
            <source>Not a complete configuration:</source>
            <translation>Keine vollständige Konfiguration:</translation>
        </message>
        <message>
            <source>Out of range channel</source>
            <translation>Kanal außerhalb des Bereichs</translation>
        </message>
        <message>
            <source>PLL IC %d is not MB15A02SL or MB15E03SL</source>
            <translation>PLL IC %d ist weder MB15A02SL noch MB15E03SL</translation>
        </message>
        <message>
            <source>Port Error!</source>
            <translation>Portfehler!</translation>
        </message>
        <message>
            <source>Read 1 Fail!</source>
            <translation>Lesen 1 fehlgeschlagen!</translation>
        </message>
        <message>
            <source>Read Complete!</source>
            <translation>Lesen abgeschlossen!</translation>
        </message>
        <message>
            <source>Read Fail</source>
            <translation>Lesen fehlgeschlagen</translation>
        </message>
        <message>
            <source>Read Fail!</source>
            <translation>Lesen fehlgeschlagen!</translation>
        </message>
        <message>
            <source>Recover the unsaved changes of %1 from %2, written on %3 (its window may still be open)?</source>
            <translation>Die nicht gespeicherten Änderungen von %1 vom %2 wiederherstellen (geschrieben auf %3, sein Fenster ist vielleicht noch offen)?</translation>
        </message>
        <message>
            <source>Recover the unsaved changes of %1 from %2?</source>
            <translation>Die nicht gespeicherten Änderungen von %1 vom %2 wiederherstellen?</translation>
        </message>
        <message>
            <source>Save changes to %1?</source>
            <translation>Änderungen an %1 speichern?</translation>
        </message>
        <message>
            <source>Select Modem condition!</source>
            <translation>Modemzustand wählen!</translation>
        </message>
        <message>
            <source>Select the radios' ports first</source>
            <translation>Zuerst die Ports der Funkgeräte wählen</translation>
        </message>
        <message>
            <source>The channels are already in order of their RX frequency.</source>
            <translation>Die Kanäle sind bereits nach ihrer RX-Frequenz geordnet.</translation>
        </message>
        <message>
            <source>The configuration cannot be written to a radio:</source>
            <translation>Die Konfiguration kann nicht in ein Funkgerät geschrieben werden:</translation>
        </message>
        <message>
            <source>This command is not allowed!</source>
            <translation>Dieser Befehl ist nicht erlaubt!</translation>
        </message>
        <message>
            <source>This is FFSK Modem!</source>
            <translation>Dies ist ein FFSK-Modem!</translation>
        </message>
        <message>
            <source>This is GMSK Modem!</source>
            <translation>Dies ist ein GMSK-Modem!</translation>
        </message>
        <message>
            <source>This is Tx Mode</source>
            <translation>Dies ist der Tx-Modus</translation>
        </message>
        <message>
            <source>Tone isn't used in GMSK modem</source>
            <translation>Tone wird beim GMSK-Modem nicht verwendet</translation>
        </message>
        <message>
            <source>Two Tone isn't used in FFSK modem</source>
            <translation>Two Tone wird beim FFSK-Modem nicht verwendet</translation>
        </message>
        <message>
            <source>Valid Settings</source>
            <translation>Gültige Werte</translation>
        </message>
        <message>
            <source>Valid Settings %1</source>
            <translation>Gültige Werte %1</translation>
        </message>
        <message>
            <source>Verify Fail! %d bytes differ</source>
            <translation>Prüfung fehlgeschlagen! %d Bytes weichen ab</translation>
        </message>
        <message>
            <source>Verify Fail! %d bytes differ: %1</source>
            <translation>Prüfung fehlgeschlagen! %d Bytes weichen ab: %1</translation>
        </message>
        <message>
            <source>Write Complete!</source>
            <translation>Schreiben abgeschlossen!</translation>
        </message>
        <message>
            <source>Write Fail!</source>
            <translation>Schreiben fehlgeschlagen!</translation>
        </message>
        <message>
            <source>Wrong Hexa data input</source>
            <translation>Falsche Hex-Daten eingegeben</translation>
        </message>
        <message>
            <source>Wrong data transfer!</source>
            <translation>Fehlerhafte Datenübertragung!</translation>
        </message>
        <message>
            <source>Wrong password!</source>
            <translation>Falsches Passwort!</translation>
        </message>
        <message>
            <source>You should select GMSK, FFSK or AFSK!</source>
            <translation>Bitte GMSK, FFSK oder AFSK wählen!</translation>
        </message>
        <message>
            <source>You should turn off the radio, 
 and then turn on the radio again</source>
            <translation>Schalten Sie das Funkgerät aus, 
 und dann wieder ein</translation>
        </message>
        <message>
            <source>and %d more</source>
            <translation>und %d weitere</translation>
        </message>
        <message>
            <source>brltty, the braille display service, takes CH340 adapters for itself: see &quot;The programming cable&quot; in the user guide</source>
            <translation>brltty, der Dienst für Braillezeilen, nimmt CH340-Adapter für sich in Beschlag: siehe „The programming cable“ in der Anleitung</translation>
        </message>
        <message>
            <source>larger than a channel list (at most %d bytes)</source>
            <translation>größer als eine Kanalliste (höchstens %d Bytes)</translation>
        </message>
        <message>
            <source>m_QueueRead FULL!</source>
            <translation>m_QueueRead VOLL!</translation>
        </message>
        <message>
            <source>no such COM port</source>
            <translation>kein solcher COM-Port</translation>
        </message>
        <message>
            <source>the clipboard holds more than a channel list (at most %d bytes)</source>
            <translation>die Zwischenablage enthält mehr als eine Kanalliste (höchstens %d Bytes)</translation>
        </message>
        <message>
            <source>the list has no channel rows, only its header</source>
            <translation>die Liste hat keine Kanalzeilen, nur ihre Kopfzeile</translation>
        </message>
    </context>
    <context>
        <name>Status</name>
        <message>
            <source>Read Data</source>
            <translation>Daten lesen</translation>
        </message>
        <message>
            <source>Select Write / Read button</source>
            <translation>Schaltfläche Schreiben / Lesen wählen</translation>
        </message>
        <message>
            <source>Write Data!</source>
            <translation>Daten schreiben!</translation>
        </message>
        <message>
            <source>failed</source>
            <translation>fehlgeschlagen</translation>
        </message>
        <message>
            <source>ok</source>
            <translation>ok</translation>
        </message>
    </context>
    <context>
        <name>Template100</name>
        <message>
            <source>About TPQ-482E</source>
            <translation>Info über TPQ-482E</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>TPQ-482E Ver 2.5</source>
            <translation>TPQ-482E Ver 2.5</translation>
        </message>
    </context>
    <context>
        <name>Template101</name>
        <message>
            <source># BAND :</source>
            <translation># BAND :</translation>
        </message>
        <message>
            <source># PLL IC :</source>
            <translation># PLL IC :</translation>
        </message>
        <message>
            <source># Select Model :</source>
            <translation># Modell :</translation>
        </message>
        <message>
            <source># VERSION :</source>
            <translation># VERSION :</translation>
        </message>
    </context>
    <context>
        <name>Template102</name>
        <message>
            <source>Property Sheet</source>
            <translation>Einstellungen</translation>
        </message>
    </context>
    <context>
        <name>Template103</name>
        <message>
            <source>                 CHANNEL DATA                </source>
            <translation>                 KANALDATEN                </translation>
        </message>
        <message>
            <source> INPUT CHANNEL DATA </source>
            <translation> KANALEINGABE </translation>
        </message>
        <message>
            <source>CH</source>
            <translation>CH</translation>
        </message>
        <message>
            <source>INPUT CHANNEL DATA</source>
            <translation>KANALEINGABE</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>Leistung</translation>
        </message>
        <message>
            <source>RX FREQ</source>
            <translation>RX FREQ</translation>
        </message>
        <message>
            <source>RX OPT</source>
            <translation>RX OPT</translation>
        </message>
        <message>
            <source>SCAN</source>
            <translation>SCAN</translation>
        </message>
        <message>
            <source>TX FREQ</source>
            <translation>TX FREQ</translation>
        </message>
        <message>
            <source>TX OPT</source>
            <translation>TX OPT</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Breite</translation>
        </message>
    </context>
    <context>
        <name>Template104</name>
        <message>
            <source>            SYSTEM OPTION      /     GPS            </source>
            <translation>            SYSTEMOPTIONEN      /     GPS            </translation>
        </message>
        <message>
            <source>  GPS Disable</source>
            <translation>  GPS aus</translation>
        </message>
        <message>
            <source>  GPS Enable</source>
            <translation>  GPS ein</translation>
        </message>
        <message>
            <source> # Delay Time ( 1 - 5 Sec, 1sec step )</source>
            <translation> # Verzögerung ( 1 - 5 s, je 1 s )</translation>
        </message>
        <message>
            <source> # Power Save OFF Time</source>
            <translation> # Power Save AUS-Zeit</translation>
        </message>
        <message>
            <source> # Power Save ON Time</source>
            <translation> # Power Save EIN-Zeit</translation>
        </message>
        <message>
            <source> Busy Port Check</source>
            <translation> Busy-Port-Test</translation>
        </message>
        <message>
            <source> GPS OPTION </source>
            <translation> GPS-OPTION </translation>
        </message>
        <message>
            <source> Power Save Mode</source>
            <translation> Power Save Mode</translation>
        </message>
        <message>
            <source> RX OPTION </source>
            <translation> RX-OPTION </translation>
        </message>
        <message>
            <source> Rssi Level Check</source>
            <translation> RSSI-Pegeltest</translation>
        </message>
        <message>
            <source> SCAN OPTION </source>
            <translation> SCAN-OPTION </translation>
        </message>
        <message>
            <source> SYSTEM OPTION  /  GPS OPTION </source>
            <translation> SYSTEMOPTION  /  GPS-OPTION </translation>
        </message>
        <message>
            <source> Squelch Disable</source>
            <translation> Squelch aus</translation>
        </message>
        <message>
            <source> Squelch Enable</source>
            <translation> Squelch ein</translation>
        </message>
        <message>
            <source> TX OPTION </source>
            <translation> TX-OPTION </translation>
        </message>
        <message>
            <source># Data Delay Time</source>
            <translation># Daten-Verzög.</translation>
        </message>
        <message>
            <source># Data Transmission Time</source>
            <translation># Datensendezeit</translation>
        </message>
        <message>
            <source># Scan Delay Time</source>
            <translation># Scan-Verzög.</translation>
        </message>
        <message>
            <source># Scan Speed Time</source>
            <translation># Scan-Tempo</translation>
        </message>
        <message>
            <source># Transmission Cycle</source>
            <translation># Sendezyklus</translation>
        </message>
        <message>
            <source># Tx Time Out Time</source>
            <translation># Tx-Time-Out</translation>
        </message>
        <message>
            <source>( 1 - 10 second, 1 second step )</source>
            <translation>( 1 - 10 s, je 1 s )</translation>
        </message>
        <message>
            <source>( 1 - 15 sec, 1 sec step )</source>
            <translation>( 1 - 15 s, je 1 s )</translation>
        </message>
        <message>
            <source>( 1 - 24 Hour , 1 Hour step )</source>
            <translation>( 1 - 24 h , je 1 h )</translation>
        </message>
        <message>
            <source>( 10 - 990 sec , 10 sec step )</source>
            <translation>( 10 - 990 s , je 10 s )</translation>
        </message>
        <message>
            <source>( 180 - 2000ms, 10 ms step )</source>
            <translation>( 180 - 2000ms, je 10 ms )</translation>
        </message>
        <message>
            <source>( 20 - 400 ms, 10 ms step )</source>
            <translation>( 20 - 400 ms, je 10 ms )</translation>
        </message>
        <message>
            <source>( 30 - 270 ms, 20 ms step )</source>
            <translation>( 30 - 270 ms, je 20 ms )</translation>
        </message>
        <message>
            <source>( 50 - 2000ms, 10ms step )</source>
            <translation>( 50 - 2000ms, je 10ms )</translation>
        </message>
        <message>
            <source>( 50 - 300 second, 10 second step )</source>
            <translation>( 50 - 300 s, je 10 s )</translation>
        </message>
        <message>
            <source>Beep OFF When Hang ON Time</source>
            <translation>Kein Ton in der Hang-ON-Zeit</translation>
        </message>
        <message>
            <source>Beep ON When Hang ON Time</source>
            <translation>Ton in der Hang-ON-Zeit</translation>
        </message>
        <message>
            <source>Busy Channel Lockout OFF</source>
            <translation>Busy Channel Lockout AUS</translation>
        </message>
        <message>
            <source>Busy Channel Lockout ON</source>
            <translation>Busy Channel Lockout EIN</translation>
        </message>
        <message>
            <source>Hang ON Time</source>
            <translation>Hang-ON-Zeit</translation>
        </message>
        <message>
            <source>Hour</source>
            <translation>h</translation>
        </message>
        <message>
            <source>Marked Idle OFF</source>
            <translation>Marked Idle AUS</translation>
        </message>
        <message>
            <source>Marked Idle ON</source>
            <translation>Marked Idle EIN</translation>
        </message>
        <message>
            <source>Sec</source>
            <translation>s</translation>
        </message>
        <message>
            <source>Tx Delay OFF</source>
            <translation>Tx Delay AUS</translation>
        </message>
        <message>
            <source>Tx Delay OFF </source>
            <translation>Tx Delay AUS </translation>
        </message>
        <message>
            <source>Tx Delay ON</source>
            <translation>Tx Delay EIN</translation>
        </message>
        <message>
            <source>Tx Tone Generation For Data Input</source>
            <translation>Tx-Tonerzeugung für Dateneingang</translation>
        </message>
        <message>
            <source>Tx delay OFF</source>
            <translation>Tx Delay AUS</translation>
        </message>
        <message>
            <source>Tx delay ON</source>
            <translation>Tx Delay EIN</translation>
        </message>
        <message>
            <source>ms</source>
            <translation>ms</translation>
        </message>
        <message>
            <source>s</source>
            <translation>s</translation>
        </message>
    </context>
    <context>
        <name>Template105</name>
        <message>
            <source>                MODEM OPTION                </source>
            <translation>                MODEMOPTIONEN                </translation>
        </message>
        <message>
            <source> AFSK</source>
            <translation> AFSK</translation>
        </message>
        <message>
            <source> FFSK</source>
            <translation> FFSK</translation>
        </message>
        <message>
            <source> GMSK</source>
            <translation> GMSK</translation>
        </message>
        <message>
            <source> MODEM </source>
            <translation> MODEM </translation>
        </message>
        <message>
            <source> MODEM SELECT </source>
            <translation> MODEMAUSWAHL </translation>
        </message>
        <message>
            <source> Modem Disable</source>
            <translation> Modem aus</translation>
        </message>
        <message>
            <source> SYSTEM OPTION 1 </source>
            <translation> SYSTEMOPTION 1 </translation>
        </message>
        <message>
            <source> SYSTEM OPTION 2 </source>
            <translation> SYSTEMOPTION 2 </translation>
        </message>
        <message>
            <source> SYSTEM OPTION 3 </source>
            <translation> SYSTEMOPTION 3 </translation>
        </message>
        <message>
            <source># MODEM BAUD RATE</source>
            <translation># MODEM-BAUDRATE</translation>
        </message>
        <message>
            <source>1. Base Block Size  1 ( byte )</source>
            <translation>1. Basisblockgröße  1 ( Byte )</translation>
        </message>
        <message>
            <source>1. Tx OFF Delay  ( 0 - 16ms, step 2ms )</source>
            <translation>1. Tx-AUS-Verz.  ( 0 - 16ms, je 2ms )</translation>
        </message>
        <message>
            <source>2. Preamble Data Size ( bit )</source>
            <translation>2. Präambelgröße ( Bit )</translation>
        </message>
        <message>
            <source>2. Tx On Delay  ( 0 - 254ms, step 2ms )</source>
            <translation>2. Tx-EIN-Verz.  ( 0 - 254ms, je 2ms )</translation>
        </message>
        <message>
            <source>3. Rx On Delay  ( 0 - 126ms, step 2ms )</source>
            <translation>3. Rx-EIN-Verz.  ( 0 - 126ms, je 2ms )</translation>
        </message>
        <message>
            <source>3. Wait For Busy Time ( ms )</source>
            <translation>3. Wartezeit bei Busy ( ms )</translation>
        </message>
        <message>
            <source>4. Flow Control</source>
            <translation>4. Handshake</translation>
        </message>
        <message>
            <source>5. Tx Delay Time 1 ( ms )</source>
            <translation>5. Tx-Verzögerung 1 ( ms )</translation>
        </message>
        <message>
            <source>6. Tx Delay Time 2 ( ms, Tone Only )</source>
            <translation>6. Tx-Verzögerung 2 ( ms, nur Ton )</translation>
        </message>
        <message>
            <source>7. Number of Allowable Errors for Start Bit</source>
            <translation>7. Zulässige Fehler für das Startbit</translation>
        </message>
        <message>
            <source>Auto Mode</source>
            <translation>Auto Mode</translation>
        </message>
        <message>
            <source>BELL 202</source>
            <translation>BELL 202</translation>
        </message>
        <message>
            <source>D
E
F
A
U
L
T</source>
            <translation>V
O
R
G
A
B
E</translation>
        </message>
        <message>
            <source>Disable Initializing Data For HT</source>
            <translation>Initialisierungsdaten für HT aus</translation>
        </message>
        <message>
            <source>Disable Tx Forcing Mode</source>
            <translation>Tx Forcing Mode aus</translation>
        </message>
        <message>
            <source>Dumb Mode</source>
            <translation>Dumb Mode</translation>
        </message>
        <message>
            <source>Enable Initializing Data For HT</source>
            <translation>Initialisierungsdaten für HT ein</translation>
        </message>
        <message>
            <source>Enable Tx Forcing Mode</source>
            <translation>Tx Forcing Mode ein</translation>
        </message>
        <message>
            <source>Modem Disable</source>
            <translation>Modem aus</translation>
        </message>
        <message>
            <source>Modem Enable</source>
            <translation>Modem ein</translation>
        </message>
        <message>
            <source>N - BAND</source>
            <translation>N - BAND</translation>
        </message>
        <message>
            <source>S - BAND</source>
            <translation>S - BAND</translation>
        </message>
        <message>
            <source>V23</source>
            <translation>V23</translation>
        </message>
        <message>
            <source>bps</source>
            <translation>bps</translation>
        </message>
        <message>
            <source>ms</source>
            <translation>ms</translation>
        </message>
    </context>
    <context>
        <name>Template132</name>
        <message>
            <source> CHANNEL </source>
            <translation> KANAL </translation>
        </message>
        <message>
            <source> INPUT CHANNEL DATA </source>
            <translation> KANALEINGABE </translation>
        </message>
        <message>
            <source> Option </source>
            <translation> Option </translation>
        </message>
        <message>
            <source> RX OPTION </source>
            <translation> RX-OPTION </translation>
        </message>
        <message>
            <source> TX OPTION </source>
            <translation> TX-OPTION </translation>
        </message>
        <message>
            <source>Button1</source>
            <translation>Button1</translation>
        </message>
        <message>
            <source>Button2</source>
            <translation>Button2</translation>
        </message>
        <message>
            <source>Button4</source>
            <translation>Button4</translation>
        </message>
        <message>
            <source>Button5</source>
            <translation>Button5</translation>
        </message>
        <message>
            <source>CH</source>
            <translation>CH</translation>
        </message>
        <message>
            <source>CHANNEL</source>
            <translation>KANAL</translation>
        </message>
        <message>
            <source>CHANNEL DATA</source>
            <translation>KANALDATEN</translation>
        </message>
        <message>
            <source>CTCSS</source>
            <translation>CTCSS</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>DCS</source>
            <translation>DCS</translation>
        </message>
        <message>
            <source>MHz</source>
            <translation>MHz</translation>
        </message>
        <message>
            <source>No Option</source>
            <translation>Ohne</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Power High</source>
            <translation>Leist. hoch</translation>
        </message>
        <message>
            <source>Power Low</source>
            <translation>Leist. niedr.</translation>
        </message>
        <message>
            <source>RX FREQ.</source>
            <translation>RX-FREQ.</translation>
        </message>
        <message>
            <source>Scan CH OFF</source>
            <translation>Scan AUS</translation>
        </message>
        <message>
            <source>Scan CH ON</source>
            <translation>Scan EIN</translation>
        </message>
        <message>
            <source>TX FREQ.</source>
            <translation>TX-FREQ.</translation>
        </message>
        <message>
            <source>Tone A</source>
            <translation>Tone A</translation>
        </message>
        <message>
            <source>Two Tone</source>
            <translation>Two Tone</translation>
        </message>
        <message>
            <source>Width 'N'</source>
            <translation>Breite 'N'</translation>
        </message>
        <message>
            <source>Width 'S'</source>
            <translation>Breite 'S'</translation>
        </message>
    </context>
    <context>
        <name>Template134</name>
        <message>
            <source> WARNING</source>
            <translation> WARNUNG</translation>
        </message>
        <message>
            <source>Do you want to change this state ?</source>
            <translation>Möchten Sie diesen Zustand ändern?</translation>
        </message>
        <message>
            <source>If click on YES button, </source>
            <translation>Mit der Schaltfläche JA </translation>
        </message>
        <message>
            <source>NO</source>
            <translation>NEIN</translation>
        </message>
        <message>
            <source>The state of this program is currently</source>
            <translation>Der Zustand des Programms ist derzeit</translation>
        </message>
        <message>
            <source>YES</source>
            <translation>JA</translation>
        </message>
    </context>
    <context>
        <name>Template136</name>
        <message>
            <source> # FREQUENCY RANGE : </source>
            <translation> # FREQUENZBEREICH : </translation>
        </message>
        <message>
            <source> * WQ510, WQ610 : 148 - 174 Mhz</source>
            <translation> * WQ510, WQ610 : 148 - 174 Mhz</translation>
        </message>
        <message>
            <source> * WQ540, WQ640  : 450 - 490 Mhz</source>
            <translation> * WQ540, WQ640  : 450 - 490 Mhz</translation>
        </message>
        <message>
            <source> * WQ610 E : 146 - 174 Mhz</source>
            <translation> * WQ610 E : 146 - 174 Mhz</translation>
        </message>
        <message>
            <source> * WQ640 E : 450 - 490 Mhz</source>
            <translation> * WQ640 E : 450 - 490 Mhz</translation>
        </message>
        <message>
            <source> Do you want input this frequency ?</source>
            <translation> Diese Frequenz eingeben?</translation>
        </message>
        <message>
            <source> NOTICE</source>
            <translation> INFO</translation>
        </message>
        <message>
            <source> This frequency is out of band,  </source>
            <translation> Frequenz nicht im Band,  </translation>
        </message>
        <message>
            <source>NO</source>
            <translation>NEIN</translation>
        </message>
        <message>
            <source>NOTICE</source>
            <translation>INFO</translation>
        </message>
        <message>
            <source>YES</source>
            <translation>JA</translation>
        </message>
    </context>
    <context>
        <name>Template137</name>
        <message>
            <source> DCS</source>
            <translation> DCS</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>Template138</name>
        <message>
            <source> GROUP TONE </source>
            <translation> GRUPPENTON </translation>
        </message>
        <message>
            <source> TONE A </source>
            <translation> TON A </translation>
        </message>
        <message>
            <source> TONE B </source>
            <translation> TON B </translation>
        </message>
        <message>
            <source> TWO TONE DATA</source>
            <translation> TWO-TONE-DATEN</translation>
        </message>
        <message>
            <source>BOTH </source>
            <translation>BEIDE </translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>DURATION ( 100 - 10000 ms, 10ms step ) </source>
            <translation>DAUER ( 100 - 10000 ms, je 10ms ) </translation>
        </message>
        <message>
            <source>FREQUENCY ( 300 - 3000 Hz, 10 step )</source>
            <translation>FREQUENZ ( 300 - 3000 Hz, je 10 )</translation>
        </message>
        <message>
            <source>FREQUENCY ( 300 - 3000 Hz, 10step )</source>
            <translation>FREQUENZ ( 300 - 3000 Hz, je 10 )</translation>
        </message>
        <message>
            <source>Hz</source>
            <translation>Hz</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>TONE  A</source>
            <translation>TON  A</translation>
        </message>
        <message>
            <source>TONE  B</source>
            <translation>TON  B</translation>
        </message>
        <message>
            <source>ms</source>
            <translation>ms</translation>
        </message>
    </context>
    <context>
        <name>Template139</name>
        <message>
            <source> CTCSS</source>
            <translation> CTCSS</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>Template145</name>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>TPQ-482E</source>
            <translation>TPQ-482E</translation>
        </message>
        <message>
            <source>You should turn off the radio,</source>
            <translation>Schalten Sie das Funkgerät aus</translation>
        </message>
        <message>
            <source>and then turn on the radio again.</source>
            <translation>und dann wieder ein.</translation>
        </message>
    </context>
    <context>
        <name>Template146</name>
        <message>
            <source> CALIBRATION </source>
            <translation> KALIBRIERUNG </translation>
        </message>
        <message>
            <source> Custom Define ? </source>
            <translation> Eigene Werte ? </translation>
        </message>
        <message>
            <source> Disable</source>
            <translation> Aus</translation>
        </message>
        <message>
            <source> Enable</source>
            <translation> Ein</translation>
        </message>
        <message>
            <source> External Output Disable</source>
            <translation> Externe Ausgabe aus</translation>
        </message>
        <message>
            <source> External Output Enable</source>
            <translation> Externe Ausgabe ein</translation>
        </message>
        <message>
            <source> FFSK</source>
            <translation> FFSK</translation>
        </message>
        <message>
            <source> RF Transmission Disable</source>
            <translation> HF-Aussendung aus</translation>
        </message>
        <message>
            <source> RF Transmission Enable</source>
            <translation> HF-Aussendung ein</translation>
        </message>
        <message>
            <source> SQUELCH </source>
            <translation> SQUELCH </translation>
        </message>
        <message>
            <source> SQUELCH &amp; CALIBRATION</source>
            <translation> SQUELCH &amp; KALIBRIERUNG</translation>
        </message>
        <message>
            <source> Tx Disable</source>
            <translation> Tx aus</translation>
        </message>
        <message>
            <source> Use Preset </source>
            <translation> Voreinstellung </translation>
        </message>
        <message>
            <source>1. Change Channel </source>
            <translation>1. Kanalwechsel </translation>
        </message>
        <message>
            <source>1. Set RF signal level for opening the squelch,</source>
            <translation>1. HF-Pegel zum Öffnen des Squelch einstellen,</translation>
        </message>
        <message>
            <source>2. RTX_Mode</source>
            <translation>2. RTX_Mode</translation>
        </message>
        <message>
            <source>2. Set RF signal level for closing the squelch,</source>
            <translation>2. HF-Pegel zum Schließen des Squelch einstellen,</translation>
        </message>
        <message>
            <source>3. Scan_Mode</source>
            <translation>3. Scan_Mode</translation>
        </message>
        <message>
            <source>4. GPS</source>
            <translation>4. GPS</translation>
        </message>
        <message>
            <source>5. GPS Data</source>
            <translation>5. GPS-Daten</translation>
        </message>
        <message>
            <source>6. Modem Test Data</source>
            <translation>6. Modem-Testdaten</translation>
        </message>
        <message>
            <source>7. Alignment test </source>
            <translation>7. Abgleichtest </translation>
        </message>
        <message>
            <source>8. Modem Firmware Upgrade</source>
            <translation>8. Modem-Firmware-Update</translation>
        </message>
        <message>
            <source>CLOSE</source>
            <translation>SCHLIESSEN</translation>
        </message>
        <message>
            <source>Custom Define ?</source>
            <translation>Eigene Werte ?</translation>
        </message>
        <message>
            <source>Custom Define?</source>
            <translation>Eigene Werte?</translation>
        </message>
        <message>
            <source>Custom Mode</source>
            <translation>Eigener Modus</translation>
        </message>
        <message>
            <source>DEFAULT</source>
            <translation>STANDARD</translation>
        </message>
        <message>
            <source>Disable</source>
            <translation>Aus</translation>
        </message>
        <message>
            <source>Enable</source>
            <translation>Ein</translation>
        </message>
        <message>
            <source>GMSK</source>
            <translation>GMSK</translation>
        </message>
        <message>
            <source>Mark Disable</source>
            <translation>Mark aus</translation>
        </message>
        <message>
            <source>Mark Enable</source>
            <translation>Mark ein</translation>
        </message>
        <message>
            <source>Muted</source>
            <translation>Stumm</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Power Disable</source>
            <translation>Versorgung aus</translation>
        </message>
        <message>
            <source>Power Enable</source>
            <translation>Versorgung ein</translation>
        </message>
        <message>
            <source>Rx Mode</source>
            <translation>Rx-Modus</translation>
        </message>
        <message>
            <source>SAVE</source>
            <translation>SPEICHERN</translation>
        </message>
        <message>
            <source>SET</source>
            <translation>SET</translation>
        </message>
        <message>
            <source>SET (CLOSE)</source>
            <translation>SET (ZU)</translation>
        </message>
        <message>
            <source>SET (OPEN)</source>
            <translation>SET (AUF)</translation>
        </message>
        <message>
            <source>Scan Delete</source>
            <translation>Scan löschen</translation>
        </message>
        <message>
            <source>Scan Start</source>
            <translation>Scan starten</translation>
        </message>
        <message>
            <source>Scan Stop</source>
            <translation>Scan Stopp</translation>
        </message>
        <message>
            <source>Space Disable</source>
            <translation>Space aus</translation>
        </message>
        <message>
            <source>Space Enable</source>
            <translation>Space ein</translation>
        </message>
        <message>
            <source>Tx Disable</source>
            <translation>Tx aus</translation>
        </message>
        <message>
            <source>Tx Enable</source>
            <translation>Tx ein</translation>
        </message>
        <message>
            <source>Tx Mode</source>
            <translation>Tx-Modus</translation>
        </message>
        <message>
            <source>Unmuted</source>
            <translation>Offen</translation>
        </message>
        <message>
            <source>Your Default Squelch Settings</source>
            <translation>Ihre Standard-Squelch-Werte</translation>
        </message>
        <message>
            <source>dBm</source>
            <translation>dBm</translation>
        </message>
        <message>
            <source>then press  &quot; SET&quot;</source>
            <translation>dann  &quot; SET&quot; drücken</translation>
        </message>
    </context>
    <context>
        <name>Template147</name>
        <message>
            <source> MODEM</source>
            <translation> MODEM</translation>
        </message>
        <message>
            <source> NO MODEM</source>
            <translation> KEIN MODEM</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>SELECT MODEM CONDITION</source>
            <translation>MODEMZUSTAND WÄHLEN</translation>
        </message>
    </context>
    <context>
        <name>Template150</name>
        <message>
            <source> EEPROM MAP </source>
            <translation> EEPROM-MAP </translation>
        </message>
        <message>
            <source> MESSAGE </source>
            <translation> MELDUNG </translation>
        </message>
        <message>
            <source>CLOSE</source>
            <translation>SCHLIESSEN</translation>
        </message>
        <message>
            <source>COMMUNICATION</source>
            <translation>KOMMUNIKATION</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>READ</source>
            <translation>LESEN</translation>
        </message>
        <message>
            <source>WRITE</source>
            <translation>SCHREIBEN</translation>
        </message>
    </context>
    <context>
        <name>Template152</name>
        <message>
            <source> # Address</source>
            <translation> # Adresse</translation>
        </message>
        <message>
            <source> # Enter Password : </source>
            <translation> # Passwort eingeben : </translation>
        </message>
        <message>
            <source> CHANGE EEPROM MAP</source>
            <translation> EEPROM-MAP ÄNDERN</translation>
        </message>
        <message>
            <source> Do you want to change EEPROM map?</source>
            <translation> Möchten Sie die EEPROM-Map ändern?</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>INPUT</source>
            <translation>EINGABE</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Wert</translation>
        </message>
    </context>
</TS>
