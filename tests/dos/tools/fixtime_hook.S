# The resident part of FIXTIME.COM: INT 21h function 2Ch answers a fixed time of day. Each call
# also records, at 0040:00F0 (the intra-application area), what the caller has set up by then:
#   F0 A5h (a call was seen), F1 Ctrl-Break checking, F2 vector 23h, F6 vector 00h,
#   FA vector 04h, FE the first byte of the Ctrl-C handler.
# When pressCtrlC is set, it then raises INT 23h and INT 1Bh, as Ctrl-C and Ctrl-Break pressed
# in the middle of the run would. Every other function goes on to the previous handler.

        .code16
        .text
        .globl  timeHook, previousHandler, fixedHourMinute, fixedSecondHundredths, pressCtrlC
timeHook:
        cmpb    $0x2C, %ah
        je      1f
        ljmp    *%cs:previousHandler
1:
        push    %bx
        push    %ds
        push    %es
        mov     $0x3300, %ax
        pushf
        lcall   *%cs:previousHandler
        mov     $0x40, %ax
        mov     %ax, %es
        movb    $0xA5, %es:0xF0
        movb    %dl, %es:0xF1
        xor     %ax, %ax
        mov     %ax, %ds
        mov     0x8C, %ax
        mov     %ax, %es:0xF2
        mov     0x8E, %ax
        mov     %ax, %es:0xF4
        mov     0x00, %ax
        mov     %ax, %es:0xF6
        mov     0x02, %ax
        mov     %ax, %es:0xF8
        mov     0x10, %ax
        mov     %ax, %es:0xFA
        mov     0x12, %ax
        mov     %ax, %es:0xFC
        lds     0x8C, %bx
        mov     (%bx), %al
        mov     %al, %es:0xFE
        cmpb    $0, %cs:pressCtrlC
        je      2f
        int     $0x23
        int     $0x1B
2:
        pop     %es
        pop     %ds
        pop     %bx
        mov     %cs:fixedHourMinute, %cx
        mov     %cs:fixedSecondHundredths, %dx
        mov     $0x2C00, %ax
        iret

        .balign 4
previousHandler:
        .long   0
fixedHourMinute:
        .word   0
fixedSecondHundredths:
        .word   0
pressCtrlC:
        .byte   0

        .section .note.GNU-stack, "", @progbits
